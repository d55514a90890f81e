/*
 * Follows the attack and defence commands through a battle: when a command is accepted, when its
 * hit lands, when its step ends, and what becomes of it if the battle is left first. Time is
 * advanced in frames of kFrameStep and read from the engine's clock, so delays are checked to
 * within one frame. Tests that loop over cases play a new battle in each pass and leave both
 * combat and dungeon at its end, so that the next pass can begin again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

class ActionsTest : public CombatFixture {
protected:
    ActionsTest() { StartCombat(); }

    double Now() const { return engine->time().time(); }

    // Runs frames of the program's step until `done` holds after one; the time of that frame.
    std::optional<double> TimeWhen(const std::function<bool()>& done, int frames = 120) {
        // The condition is tested after each frame and not before the first, so the result is the
        // time of a frame that was run here. Running out of frames gives nullopt, which
        // ExpectAfter reports as a failure.
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrameStep);
            if (done()) {
                return Now();
            }
        }
        return std::nullopt;
    }

    // A hit is an effect entity carrying TakeDamage, visible before the unit's health changes.
    // hasTarget is tested before the target is read, as an effect may have none.
    bool AnyHitOn(const UnitEntity& unit) {
        for (UnitEffectEntity* effect : contexts.unitEffect().GetEntities()) {
            if (effect->hasTakeDamage() && effect->hasTarget() &&
                effect->target()->Value == &unit) {
                return true;
            }
        }
        return false;
    }

    static void ExpectAfter(std::optional<double> at, double start, double delay) {
        // Leaves this helper and not the test, while keeping the dereferences below from reading
        // an empty optional.
        ASSERT_TRUE(at.has_value());
        // The first frame at or past the delay; the clocks are sums of float steps.
        EXPECT_GE(*at - start, delay - 1e-5);
        // With a delay of 0.8, the event has to fall in the first frame at or after 0.8; one frame
        // later already fails.
        EXPECT_LT(*at - start, delay + kFrameStep);
    }
};

TEST_F(ActionsTest, AnAttackHitsHalfWayAndADefenceEndsTheStepSoon) {
    struct Case {
        const char* name;
        bool defend;
        std::optional<float> damage;  // the attacker's Damage; none: no component
        float healthAfter;
    };
    for (const Case& c : std::vector<Case>{{"attack", false, 5.0F, 15},
                                           {"attack without damage", false, std::nullopt, 20},
                                           {"defence", true, std::nullopt, 20}}) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = StartBattle(1);
        UnitEntity& hero = UnitOf(cards[0]);
        // Without the component the hit is still made, so AnyHitOn below must find it, but it
        // takes nothing: health stays at 20. With 5 damage it ends at 15.
        if (c.damage) {
            hero.ReplaceDamage(*c.damage);
        } else if (hero.hasDamage()) {
            hero.RemoveDamage();
        }
        UnitEntity& rat = *Enemies(20.0F)[1];
        CommandEntity& action = c.defend ? Defend() : Attack(1);
        EXPECT_TRUE(Succeeds(action));
        // The defence's 0.4 is counted from here; an attack's 0.8 and 1.6 are counted from one
        // frame later, when it starts.
        const double commanded = Now();
        // Accepting the command uses up the side's turn at once, while the unit's own step flag
        // stays up for as long as the action runs.
        EXPECT_FALSE(player->isCombatStep());
        EXPECT_TRUE(hero.isStep());
        EXPECT_EQ(hero.isDefence(), c.defend);
        if (c.defend) {
            ExpectAfter(TimeWhen([&] { return player->isEndCombatStep(); }), commanded, 0.4);
        } else {
            EXPECT_EQ(hero.stepTarget()->Target, &rat);
            // The attack starts in the frame after the command.
            Frames(1, kFrameStep);
            const double started = Now();
            ExpectAfter(TimeWhen([&] { return AnyHitOn(rat); }), started, 0.8);
            EXPECT_FLOAT_EQ(rat.health()->Value, 20.0F);  // applied in the next pass
            // Both attack delays count from the same start, so the hit lies half way to the step's
            // end.
            ExpectAfter(TimeWhen([&] { return player->isEndCombatStep(); }), started, 1.6);
            EXPECT_FALSE(hero.hasStepTarget());
        }
        EXPECT_FLOAT_EQ(rat.health()->Value, c.healthAfter);
        // The end of the step is a flag first; it takes one more frame to pass the turn to the
        // other side.
        Frames(1, kFrameStep);
        EXPECT_EQ(OnStep(), "P2#1");
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

TEST_F(ActionsTest, TheComputerSideAttacksALivingUnitInTheFrameItsStepBegins) {
    std::vector<InventoryEntity*> cards = StartBattle(3);
    // Steps run from the highest index down and pass over the dead: after P1#2 comes P1#0, the
    // party's last one before the enemy's turn.
    UnitOf(cards[1]).isDied(true);
    EndStep();  // P1#2
    ASSERT_EQ(OnStep(), "P1#0");
    UnitEntity* attacker = Enemies()[1];
    // Of the living [0, 2], the draw 0.5 picks 2; of all three it would pick the dead 1.
    engine->random().Script({0.5F});
    player->isEndCombatStep(true);
    Frames(1, kFrameStep);
    EXPECT_EQ(OnStep(), "P2#1");
    // The turn is already used up: the choice of target and the attack happened in the very frame
    // that began the step.
    EXPECT_FALSE(Opponent()->isCombatStep());
    ASSERT_TRUE(attacker->hasStepTarget());
    EXPECT_EQ(attacker->stepTarget()->Target, &UnitOf(cards[2]));
    EXPECT_TRUE(attacker->isStep());
}

TEST_F(ActionsTest, AnActionOutsideItsStepIsDropped) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<CommandEntity&()> action;
    };
    // The lambdas run after StartBattle in each pass, so they see that battle's enemies, two in
    // number with indices 0 and 1. The explicit return type keeps them from deducing a plain value
    // and copying the command.
    const std::vector<Case> cases = {
        {"attack in the enemy's step", [&] { player->isCombatStep(false); },
         [&]() -> CommandEntity& { return Attack(0); }},
        {"defence in the enemy's step", [&] { player->isCombatStep(false); },
         [&]() -> CommandEntity& { return Defend(); }},
        {"attack on a dead unit", [&] { Enemies()[0]->isDied(true); },
         [&]() -> CommandEntity& { return Attack(0); }},
        {"attack past the enemy list", [] {}, [&]() -> CommandEntity& { return Attack(2); }},
        {"attack below the enemy list", [] {}, [&]() -> CommandEntity& { return Attack(-1); }},
        {"attack by the computer side for the party", [] {},
         [&]() -> CommandEntity& { return Attack(0, Opponent()); }},
        // One action per step: the first of the frame takes it.
        {"a second action in the frame", [&] { Attack(1); },
         [&]() -> CommandEntity& { return Defend(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = StartBattle(1);
        UnitEntity& hero = UnitOf(cards[0]);
        Enemies(20.0F);
        c.before();
        // Read after before() has run. Where the turn was taken away beforehand there is no turn
        // to keep, so the checks below are skipped.
        const bool stepped = player->isCombatStep();
        CommandEntity& action = c.action();
        EXPECT_FALSE(Succeeds(action));
        EXPECT_FALSE(hero.isDefence());
        // In the excluded case the first action rightly uses up the turn and sets the unit's step;
        // that the defence was dropped shows in the missing flag above.
        if (stepped && std::string(c.name) != "a second action in the frame") {
            EXPECT_TRUE(player->isCombatStep());
            EXPECT_FALSE(hero.isStep());
        }
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

// An action in flight when its battle is left does nothing later: no hit, and no step end in
// the battle that follows; the unit that was acting acts again in the party's next run.
TEST_F(ActionsTest, ABattleLeftMidActionTakesItsActionAlong) {
    for (const bool defend : {false, true}) {
        SCOPED_TRACE(defend ? "defence" : "attack");
        std::vector<InventoryEntity*> cards = StartBattle(1);
        UnitEntity& hero = UnitOf(cards[0]);
        Enemies(20.0F);
        ASSERT_TRUE(Succeeds(defend ? Defend() : Attack(0)));
        // Gets the action under way, so that leaving cuts it off in the middle.
        Frames(1, kFrameStep);
        // Leaving the dungeon first ends the combat, a frame later; the combat itself is then left
        // by a command of its own.
        Command().isLeaveDungeon(true);
        Frames(1, kFrameStep);
        ASSERT_TRUE(game->isCombatEnd());
        CommandEntity& leave = Command();
        leave.isLeaveCombat(true);
        ASSERT_TRUE(Succeeds(leave));
        EXPECT_FALSE(hero.isDefence());
        // The action's delays run as tweens; one still active would fire its hit or step end into
        // the next battle.
        EXPECT_EQ(tweens.activeCount(), 0u);

        // The same cards are played again, so `hero` is the very unit whose action was cut off.
        PlayZone(1, cards);
        Frames(2);
        int hits = 0;
        lateProbe.action = [&] {
            for (UnitEffectEntity* effect : contexts.unitEffect().GetEntities()) {
                hits += effect->hasTakeDamage() ? 1 : 0;
            }
        };
        // Nobody gives a command during these frames, so a hit or an ended step could come from
        // the old action alone.
        Frames(90, kFrameStep);
        // The lambda refers to `hits`, which goes out of scope at the end of this pass while more
        // frames are still to run.
        lateProbe.action = nullptr;
        EXPECT_EQ(hits, 0);
        EXPECT_EQ(OnStep(), "P1#0");
        EXPECT_TRUE(player->isCombatStep());
        EXPECT_FALSE(player->isEndCombatStep());
        EXPECT_FALSE(hero.isStep());
        // The cut-off action must not leave the unit marked as busy; it accepts a new attack.
        EXPECT_TRUE(Succeeds(Attack(0)));
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

}  // namespace
}  // namespace tavern::testing
