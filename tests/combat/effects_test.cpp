#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "combat/effects/cleanup_unit_effects_system.hpp"
#include "combat/effects/heal_target_system.hpp"
#include "combat/effects/resist_unit_system.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

// The battle's systems with the ability systems that act on hits and heals.
class EffectsTest : public CombatFixture {
protected:
    EffectsTest() {
        StartCombat({Core::SystemType::Of<CoreAbilities::Systems::ResistUnitSystem>(),
                     Core::SystemType::Of<CoreAbilities::Systems::HealTargetSystem>(),
                     Core::SystemType::Of<CoreAbilities::Systems::CleanupUnitEffectsSystem>()});
    }

    // A party of one against two rats at 20 of 20, with the computer side's steps taken by
    // the test.
    UnitEntity& Fight() {
        std::vector<InventoryEntity*> cards = StartBattle(1);
        Enemies(20.0F);
        Opponent()->isAutoplay(false);
        return UnitOf(cards[0]);
    }

    static void Stats(UnitEntity& unit, float health, float max, float resistance, float armour) {
        unit.ReplaceHealth(health, max);
        if (resistance > 0.0F) {
            unit.ReplaceResistance(resistance);
        }
        if (armour > 0.0F) {
            unit.ReplaceArmor(armour);
        }
    }

    // Runs frames until the step is on `who`; false when it never comes.
    bool RunUntilStep(const std::string& who, int frames = 200) {
        for (int i = 0; i < frames && OnStep() != who; ++i) {
            Frames(1, kFrameStep);
        }
        return OnStep() == who;
    }
};

TEST_F(EffectsTest, HitsAndHealsPassResistanceArmourAndHealthInOneFrame) {
    struct Case {
        const char* name;
        float health, max, resistance, armour;
        bool dead;
        std::optional<float> hit, heal;
        float after;
        bool diedAfter;
    };
    const std::vector<Case> cases = {
        {"resistance then armour", 100, 100, 0.25F, 3, false, 10.0F, {}, 95.5F, false},
        {"armour above the hit", 100, 100, 0, 12, false, 10.0F, {}, 100, false},
        {"full resistance", 100, 100, 1, 0, false, 10.0F, {}, 100, false},
        {"more than full resistance", 100, 100, 1.5F, 0, false, 10.0F, {}, 100, false},
        {"to exactly 0", 0.5F, 100, 0, 0, false, 0.5F, {}, 0, true},
        {"half on half resistance", 0.5F, 100, 0.5F, 0, false, 1.0F, {}, 0, true},
        {"far below 0", 3, 100, 0, 0, false, 50.0F, {}, 0, true},
        {"a dead unit takes nothing", 40, 100, 0, 0, true, 10.0F, {}, 40, true},
        {"heal to the maximum", 90, 100, 0, 0, false, {}, 30.0F, 100, false},
        {"heal below the maximum", 50, 100, 0, 0, false, {}, 30.0F, 80, false},
        {"heal on the dead: health only", 0, 100, 0, 0, true, {}, 30.0F, 30, true},
        {"heal above a lowered maximum", 120, 100, 0, 0, false, {}, 30.0F, 120, false},
        {"hit then heal in one frame", 50, 100, 0, 0, false, 20.0F, 30.0F, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitEntity& hero = UnitOf(&Card());
        UnitEntity& target = UnitOf(&Card());
        Stats(target, c.health, c.max, c.resistance, c.armour);
        target.isDied(c.dead);
        std::vector<UnitEffectEntity*> effects;
        if (c.hit) {
            UnitEffectEntity& hit = EffectOn(target, &hero);
            hit.AddTakeDamage(*c.hit);
            effects.push_back(&hit);
        }
        if (c.heal) {
            UnitEffectEntity& heal = EffectOn(target, &hero);
            heal.AddHeal(*c.heal);
            effects.push_back(&heal);
        }
        Frames(1);
        EXPECT_FLOAT_EQ(target.health()->Value, c.after);
        EXPECT_FLOAT_EQ(target.health()->MaxValue, c.max);
        EXPECT_EQ(target.isDied(), c.diedAfter);
        // Spent in the frame that applied them.
        for (UnitEffectEntity* effect : effects) {
            EXPECT_FALSE(effect->isEnabled());
        }
    }
}

}  // namespace
}  // namespace tavern::testing
