#include <gtest/gtest.h>

#include <cstdint>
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
                     Core::SystemType::Of<CoreAbilities::Systems::HealTargetSystem>()});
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

// Two against two: P1#1 stuns P2#1. Each step end counts one step of the stun. Of 3 steps, the
// ends of P1#1 and P1#0 count two; P2#1 loses its next step, whose end counts the third, and
// acts in the turn after. Of 2, both are counted before P2#1's step, which it keeps: the stun,
// over but not yet cleaned up when that step is given, costs nothing.
TEST_F(EffectsTest, AStunCostsItsTargetExactlyTheStepsItCovers) {
    struct Case {
        std::int32_t steps;
        std::vector<std::string> acted;
        std::size_t stepLines;  // seven ended from outside, and each lost one by itself
    };
    const std::vector<Case> cases = {
        {3, {"P1#1", "P1#0", "P2#0", "P1#1", "P1#0", "P2#1", "P2#0"}, 8},
        {2, {"P1#1", "P1#0", "P2#1", "P2#0", "P1#1", "P1#0", "P2#1"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::vector<InventoryEntity*> cards = StartBattle(2);
        std::vector<UnitEntity*> rats = Enemies(20.0F);
        Opponent()->isAutoplay(false);
        UnitEffectEntity& stun = EffectOn(*rats[1], &UnitOf(cards[1]));
        stun.isStun(true);
        stun.AddStepCooldown(c.steps);
        const std::size_t before = StepLines().size();
        std::vector<std::string> acted;
        for (int step = 0; step < 7; ++step) {
            const std::string who = OnStep();
            // The side on step may act unless its unit is stunned.
            if (game->step()->Player->isCombatStep()) {
                acted.push_back(who);
            }
            EndStep();
        }
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(StepLines().size() - before, c.stepLines);
        EXPECT_FALSE(stun.isEnabled());
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

TEST_F(EffectsTest, APoisonStrikesAgainAtEachStepEndWithItsCastDamage) {
    struct Case {
        const char* name;
        float damage, resistance, armour;
        std::vector<float> healths;  // after the cast, then after each step end
    };
    const std::vector<Case> cases = {
        {"2 for 3 steps", 2, 0, 0, {18, 16, 14, 14, 14}},
        {"4 against resistance 0.25 and armour 1", 4, 0.25F, 1, {18, 16, 14, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitEntity& hero = Fight();
        UnitEntity& rat = *Enemies()[0];
        Stats(rat, 20, 20, c.resistance, c.armour);
        UnitEffectEntity& poison = EffectOn(rat, &hero);
        poison.isPoison(true);
        poison.AddStepCooldown(3);
        poison.AddTakeDamage(c.damage);
        Frames(1, kFrameStep);
        std::vector<float> healths{rat.health()->Value};
        for (std::size_t i = 1; i < c.healths.size(); ++i) {
            EndStep();
            healths.push_back(rat.health()->Value);
        }
        EXPECT_EQ(healths, c.healths);
        EXPECT_FALSE(poison.isEnabled());
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

// A strike at a step's end lands before the next unit is chosen: a unit it kills is passed
// over, and a side it wipes out loses the battle.
TEST_F(EffectsTest, AUnitKilledByAStrikeIsNotGivenTheStep) {
    UnitEntity& hero = Fight();
    UnitEntity& rat = *Enemies()[1];
    rat.ReplaceHealth(4, 20);
    UnitEffectEntity& poison = EffectOn(rat, &hero);
    poison.isPoison(true);
    poison.AddStepCooldown(3);
    poison.AddTakeDamage(2);
    Frames(1, kFrameStep);
    ASSERT_FLOAT_EQ(rat.health()->Value, 2);
    EndStep();
    EXPECT_TRUE(rat.isDied());
    EXPECT_EQ(OnStep(), "P2#0");
}

TEST_F(EffectsTest, LuckGivesTheActingUnitItsStepAgainOncePerStep) {
    struct Case {
        const char* name;
        float luck, draw;
        bool stunned;
        bool again;
    };
    for (const Case& c : std::vector<Case>{{"luck 0.3, draw 0.2", 0.3F, 0.2F, false, true},
                                           {"luck 0.3, draw 0.5", 0.3F, 0.5F, false, false},
                                           {"a lost step draws nothing", 1, 0, true, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = StartBattle(2);
        Enemies(20.0F);
        UnitEntity& lucky = UnitOf(cards[0]);
        lucky.ReplaceLuck(c.luck);
        if (c.stunned) {
            UnitEffectEntity& stun = EffectOn(lucky);
            stun.isStun(true);
            stun.AddStepCooldown(5);
        }
        EndStep();  // P1#1 passes without acting
        if (!c.stunned) {
            ASSERT_EQ(OnStep(), "P1#0");
            ASSERT_TRUE(Succeeds(Attack(0)));
            engine->random().Script({c.draw, c.draw});
            for (int i = 0; i < 60 && !player->isEndCombatStep(); ++i) {
                Frames(1, kFrameStep);
            }
        }
        Frames(2, kFrameStep);
        const bool again = game->step()->Player == player && player->isCombatStep();
        EXPECT_EQ(again, c.again);
        if (again) {
            EXPECT_EQ(OnStep(), "P1#0");
            EXPECT_FALSE(lucky.isStep());
            // The second attack ends the step, though the next draw would be lucky again.
            ASSERT_TRUE(Succeeds(Attack(0)));
            for (int i = 0; i < 60 && OnStep() == "P1#0"; ++i) {
                Frames(1, kFrameStep);
            }
            EXPECT_EQ(OnStep(), "P2#1");
        } else {
            EXPECT_EQ(OnStep(), "P2#1");
        }
        while (engine->random().scriptedLeft() > 0) {
            engine->random().Value();
        }
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

TEST_F(EffectsTest, ADefenceLastsUntilTheUnitsNextStep) {
    UnitEntity& hero = Fight();
    ASSERT_TRUE(Succeeds(Defend()));
    EXPECT_TRUE(hero.isDefence());
    for (int i = 0; i < 20 && OnStep() == "P1#0"; ++i) {
        Frames(1, kFrameStep);
    }
    EXPECT_EQ(OnStep(), "P2#1");
    EXPECT_TRUE(hero.isDefence());
    EndStep();
    EXPECT_TRUE(hero.isDefence());
    EndStep();
    EXPECT_EQ(OnStep(), "P1#0");
    EXPECT_FALSE(hero.isDefence());
}

}  // namespace
}  // namespace tavern::testing
