/*
 * Runs battles on the dungeon's systems alone and checks the order of steps, their log lines, how
 * a battle ends and is left, and the level its enemies get. Tests kill units by setting isDied
 * directly and pass steps with EndStep, so no attack or damage is needed to reach a state. Tests
 * that loop over cases share one player and game, so each pass has to leave both the battle and
 * the run before the next can start.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/levels/battle_level.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

// Adds no systems of other features. No run is under way when a test body starts, so each test
// picks its own party size and zone.
class BattleTest : public CombatFixture {
protected:
    BattleTest() { StartCombat(); }
};

TEST_F(BattleTest, SidesStepFromTheirHighestLivingUnitDown) {
    struct Case {
        const char* name;
        // Units that die before the step of that number (0 = before the first step ends).
        std::map<int, std::vector<std::string>> deaths;
        // The sides and units expected on step, starting with the one that opens the battle. The
        // last entry is the party's top unit again, which shows that the turn came back.
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"all alive", {}, {"P1#2", "P1#1", "P1#0", "P2#1", "P2#0", "P1#2"}},
        {"P1#1 dead", {{0, {"P1#1"}}}, {"P1#2", "P1#0", "P2#1", "P2#0", "P1#2"}},
        // P2#0 dies while P2#1 acts: its side's turn ends with P2#1.
        {"dying in the side's turn", {{3, {"P2#0"}}}, {"P1#2", "P1#1", "P1#0", "P2#1", "P1#2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = StartBattle(3);
        ASSERT_TRUE(game->hasStep());
        // Runs while the unit at order[step] is still acting, before its step is ended. With
        // deaths at 3, order[3] is P2#1, so P2#0 dies during that step and the next one goes
        // straight to P1#2.
        auto kill = [&](int step) {
            const auto found = c.deaths.find(step);
            if (found == c.deaths.end()) {
                return;
            }
            for (const std::string& who : found->second) {
                // Takes the last character as the index, so names work for units 0 to 9 only.
                const int index = who.back() - '0';
                UnitEntity* unit =
                    who.rfind("P1", 0) == 0 ? &UnitOf(cards[index]) : Enemies()[index];
                unit->isDied(true);
            }
        };
        std::vector<std::string> order{OnStep()};
        for (std::size_t step = 1; step < c.order.size(); ++step) {
            kill(static_cast<int>(step) - 1);
            EndStep();
            order.push_back(OnStep());
        }
        EXPECT_EQ(order, c.order);
        // Back to no battle and no run for the next case.
        game->isCombatEnd(true);
        // LeaveCombat is refused while a battle is going on, so the forced end above has to come
        // first. Both commands are then handled in the same frame.
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
        ASSERT_FALSE(player->hasZonePoint());
    }
}

TEST_F(BattleTest, EachStepIsLoggedWithItsSideAndUnit) {
    StartBattle(3);
    for (int i = 0; i < 5; ++i) {
        EndStep();
    }
    // False marks the party's side and True the opponent's, followed by the unit's index. The
    // opening step of P1#2 adds no line, so five ended steps give five lines, beginning with P1#1.
    EXPECT_EQ(StepLines(),
              (std::vector<std::string>{"Process step: False 1", "Process step: False 0",
                                        "Process step: True 1", "Process step: True 0",
                                        "Process step: False 2"}));
}

TEST_F(BattleTest, TheBattleEndsWhenASideIsWipedOut) {
    struct Case {
        const char* name;
        bool enemiesDie;
        bool partyDies;
        bool partyWins;
        bool opponentWins;
    };
    for (const Case& c : std::vector<Case>{{"enemies dead", true, false, true, false},
                                           {"party dead", false, true, false, true},
                                           {"both dead", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = StartBattle(2);
        PlayerEntity* opponent = Opponent();
        player->zoneRewards()->Items.push_back(nullptr);  // something to lose
        // Stays empty when the probe sees no end of the run, which keeps "not ended" apart from
        // "ended without success".
        std::optional<bool> ended;
        bool completed = false;
        lateProbe.action = [&] {
            if (player->hasEndPlayZone()) {
                ended = player->endPlayZone()->Success;
            }
            completed = player->hasZonePoint() && player->zonePoint()->IsCompleted;
        };
        for (UnitEntity* enemy : c.enemiesDie ? Enemies() : std::vector<UnitEntity*>()) {
            enemy->isDied(true);
        }
        if (c.partyDies) {
            for (InventoryEntity* card : cards) {
                UnitOf(card).isDied(true);
            }
        }
        Frames(1);
        lateProbe.action = nullptr;

        EXPECT_TRUE(game->isCombatEnd());
        EXPECT_EQ(player->isWinner(), c.partyWins);
        EXPECT_EQ(opponent->isWinner(), c.opponentWins);
        EXPECT_FALSE(player->isInCombat());
        EXPECT_FALSE(player->hasStepUnit());
        // Zone 1 has one line: winning its battle finishes the zone in that frame.
        EXPECT_EQ(completed || ended == std::optional<bool>(true), c.partyWins);
        // Holds for "both dead" too: nobody wins that battle, but the run still fails and its
        // rewards are lost.
        if (c.partyDies) {
            EXPECT_EQ(ended, std::optional<bool>(false));
            EXPECT_FALSE(player->hasZoneRewards());
        }
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
        EXPECT_FALSE(game->hasCombat());
        EXPECT_FALSE(player->hasZonePoint());
    }
}

TEST_F(BattleTest, AStepEndedAfterTheBattleStartsNoStep) {
    StartBattle(2);
    for (UnitEntity* enemy : Enemies()) {
        enemy->isDied(true);
    }
    Frames(1);
    // Counted after the frame that ends the battle, so only a step started by the late
    // isEndCombatStep could raise it.
    const std::size_t logged = StepLines().size();
    player->isEndCombatStep(true);
    Frames(1);
    EXPECT_EQ(StepLines().size(), logged);
    EXPECT_FALSE(player->isCombatStep());
}

TEST_F(BattleTest, LeaveCombatIsRefusedUntilTheBattleHasEnded) {
    StartBattle(2);
    CommandEntity& leave = Command();
    leave.isLeaveCombat(true);
    EXPECT_FALSE(Succeeds(leave));
    EXPECT_TRUE(game->hasCombat());
    // A refused command must leave the battle whole, with both rats still in it.
    EXPECT_EQ(Opponent()->combatUnits()->Units->size(), 2u);
}

TEST_F(BattleTest, EnemiesShareOneLevelDrawnFromTheRangeAndRaisedByTheDungeonLevel) {
    // level.rats: LevelMin 2, LevelMax 4; dungeon level 3.
    for (const int draw : {2, 3, 4}) {
        SCOPED_TRACE(draw);
        player->ReplaceDungeonLevel(3);
        PlayZone(1, Cards(2));
        Frames(1);
        // Range(2, 5) maps a value v in [0, 1) to 2 + floor(3 v).
        engine->random().Script({(static_cast<float>(draw - 2) + 0.5F) / 3.0F});
        // The level is drawn in this second frame, so the value is scripted just before it. Draw 4
        // scripts 2.5 / 3, about 0.83, which gives 2 + floor(2.5) = 4. One value is scripted for
        // two rats because they share the draw.
        Frames(1);
        const std::vector<UnitEntity*> enemies = Enemies();
        ASSERT_EQ(enemies.size(), 2u);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            // Dungeon level 1 would add nothing; at level 3 a draw of 4 gives 4 + 3 - 1 = 6.
            EXPECT_EQ(enemies[i]->level()->Value, draw + 3 - 1);
            EXPECT_EQ(enemies[i]->rank()->Value, 1);
            EXPECT_EQ(enemies[i]->combatIndex()->Value, static_cast<int>(i));
            EXPECT_TRUE(enemies[i]->isEnemy());
            EXPECT_EQ(enemies[i]->asset()->Value, &Asset<UnitScriptableEntity>("unit.rat"));
            // The rat's per-level ability has a value of 0, so its maximum health stays at the
            // template's 20 whatever the level.
            EXPECT_EQ(enemies[i]->health()->MaxValue, 20.0F);
        }
        game->isCombatEnd(true);
        Command().isLeaveCombat(true);
        Command().isLeaveDungeon(true);
        Frames(1);
        // The teardown destroys the enemies at the end of the frame.
        for (UnitEntity* enemy : enemies) {
            EXPECT_TRUE(!enemy->isEnabled() || enemy->isDestroyed());
        }
    }
}

}  // namespace
}  // namespace tavern::testing
