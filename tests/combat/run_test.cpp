/*
 * Plays zone runs frame by frame through commands and checks what they leave on the shared player
 * and game entities: position, pending rewards, dungeon level and wallet. The crypt, zone 0, goes
 * from a loot stop to either a battle or a shrine and then to a boss, while the cave, zone 1, is a
 * single battle. Starting a zone is refused while a run is on, so tests that loop over several
 * runs end each one before the next begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "combat/levels/battle_level.hpp"
#include "combat/levels/loot_level.hpp"
#include "combat/levels/ressurection_level.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "progression/loot/bundle_loot.hpp"
#include "progression/loot/dungeon_leveling_currency_loot.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot_item.hpp"
#include "tavern/systems/inventory/stack_currency_system.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

class RunTest : public CombatFixture {
protected:
    RunTest() {
        StartCombat({Core::SystemType::Of<Core::Systems::Inventory::StackCurrencySystem>()});
    }

    bool RunOn() const { return player->hasZonePoint(); }
    // Line first, then slot: (1, 1) is the crypt's shrine. It reads the zone point unchecked, so
    // call it only while a run is on.
    glm::ivec2 At() const {
        return {player->zonePoint()->LineIndex, player->zonePoint()->LevelIndex};
    }
    // Ends a run from any state. In a battle it flags the combat as over without naming a winner,
    // then sends both leave commands so that one frame handles them together.
    void Leave() {
        if (game->hasCombat()) {
            game->isCombatEnd(true);
            Command().isLeaveCombat(true);
        }
        Command().isLeaveDungeon(true);
        Frames(1);
    }
    // Needs a battle whose enemies already exist, hence the frames callers run first. One frame
    // lets the systems notice the dead enemies, and a second handles the leave command. On return
    // the level is completed, and if it was the zone's last line the run is over as well.
    void WinBattle() {
        for (UnitEntity* enemy : Enemies()) {
            enemy->isDied(true);
        }
        Frames(1);
        Command().isLeaveCombat(true);
        Frames(1);
    }
};

TEST_F(RunTest, PlayZoneIsRefusedWithoutAProperPartyOrZoneOrWhileARunIsOn) {
    struct Case {
        const char* name;
        std::int32_t zone;
        std::vector<InventoryEntity*> cards;
        bool runOn;
    };
    // The duplicate row puts another card between its two uses, so comparing neighbours alone
    // would not catch it.
    InventoryEntity* card = &Card();
    InventoryEntity* unitless = &Card();
    unitless->RemoveTargetUnit();
    // The graph has three zones, so -1 and 3 lie just outside the valid range of 0 to 2.
    const std::vector<Case> cases = {
        {"an empty party", 0, {}, false},
        {"a card twice", 0, {card, &Card(), card}, false},
        {"a card without unit", 0, {&Card(), unitless}, false},
        {"zone -1", -1, {&Card()}, false},
        {"zone = count", 3, {&Card()}, false},
        {"a run on", 1, {&Card()}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The run is started in zone 0 and the refused command asks for zone 1, so a ZoneIndex
        // still at 0 shows that the running one was left untouched.
        if (c.runOn) {
            PlayZone(0, {&Card()});
            Frames(1);
        }
        EXPECT_FALSE(Succeeds(PlayZone(c.zone, c.cards)));
        EXPECT_EQ(RunOn(), c.runOn);
        if (c.runOn) {
            EXPECT_EQ(player->zonePoint()->ZoneIndex, 0);
            Leave();
        }
    }
}

// In the frame of its entry, so that a save taken at the end of that frame holds the loot.
TEST_F(RunTest, ALootStopIsCompletedOnEntryAndItsLootCreditedInTheSameFrame) {
    LootItem& chest = engine->assets().Create<BundleLoot>("loot.chest");
    // The same loot is listed twice on purpose: the rewards must keep both entries and not merge
    // them.
    Asset<LootLevel>("level.entry")._loot = {&chest, &chest};
    std::vector<InventoryEntity*> cards = Cards(2);
    EXPECT_TRUE(Succeeds(PlayZone(0, cards)));
    EXPECT_TRUE(player->zonePoint()->IsCompleted);
    EXPECT_EQ(player->zonePoint()->Visited.size(), 1u);
    EXPECT_TRUE(player->zonePoint()->HasVisited(0, 0));
    EXPECT_EQ(player->dungeonLevel()->Value, 1);
    EXPECT_EQ(*player->combatUnits()->UnitCards, cards);
    ASSERT_TRUE(player->hasZoneRewards());
    EXPECT_EQ(player->zoneRewards()->Items, (std::vector<const LootItem*>{&chest, &chest}));
    // A further frame must not credit the loot again. It also gives the party's units time to be
    // made, as they come later than the card list.
    Frames(1);
    EXPECT_EQ(player->zoneRewards()->Items, (std::vector<const LootItem*>{&chest, &chest}));
    EXPECT_FALSE(player->hasEndPlayZone());
    // Cards, units and combat indices share one order: the second card's unit is second in the
    // list and has combat index 1.
    EXPECT_EQ((*player->combatUnits()->Units)[1], &UnitOf(cards[1]));
    EXPECT_EQ(UnitOf(cards[1]).combatIndex()->Value, 1);
}

TEST_F(RunTest, AResurrectionStopRevivesOneOfTheDeadAtFullHealth) {
    std::vector<InventoryEntity*> cards = Cards(3);
    PlayZone(0, cards);
    Frames(2);
    UnitEntity& first = UnitOf(cards[0]);
    UnitEntity& third = UnitOf(cards[2]);
    for (UnitEntity* unit : {&first, &third}) {
        // The wounds are dealt after the run has started, because starting a run heals the party
        // and would undo them.
        unit->ReplaceHealth(0.0F, 100.0F);
        unit->isDied(true);
    }
    UnitOf(cards[1]).ReplaceHealth(40.0F, 100.0F);
    EXPECT_TRUE(Succeeds(Move(1)));
    EXPECT_EQ(At(), glm::ivec2(1, 1));
    EXPECT_TRUE(player->zonePoint()->IsCompleted);
    EXPECT_TRUE(player->zonePoint()->HasVisited(0, 0));
    EXPECT_TRUE(player->zonePoint()->HasVisited(1, 1));
    EXPECT_FALSE(player->zonePoint()->HasVisited(1, 0));
    // Either of the two dead may be chosen, so the test counts the living among them: 0 would mean
    // nobody was revived, 2 that both were.
    const int revived = (first.isDied() ? 0 : 1) + (third.isDied() ? 0 : 1);
    EXPECT_EQ(revived, 1);
    UnitEntity& back = first.isDied() ? third : first;
    EXPECT_EQ(back.health()->Value, 100.0F);
    // The wounded survivor stays at 40, so the stop heals the one it revives and not the whole
    // party.
    EXPECT_EQ(UnitOf(cards[1]).health()->Value, 40.0F);
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RessurectionLevel"), lines.end());
}

TEST_F(RunTest, MoveToNextLevelFollowsALinkOnlyAfterCompletion) {
    PlayZone(0, Cards(2));
    Frames(1);
    // The entry slot has two links, so -1 and 2 are the nearest indices on either side of the
    // valid ones.
    for (const std::int32_t index : {-1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(Succeeds(Move(index)));
        EXPECT_EQ(At(), glm::ivec2(0, 0));
    }
    EXPECT_TRUE(Succeeds(Move(0)));
    EXPECT_EQ(At(), glm::ivec2(1, 0));
    EXPECT_TRUE(game->hasCombat());
    Frames(1);
    // Not completed: any index enters the level again (its battle is already on).
    EXPECT_TRUE(Succeeds(Move(7)));
    EXPECT_EQ(At(), glm::ivec2(1, 0));
    WinBattle();
    EXPECT_TRUE(player->zonePoint()->IsCompleted);
    EXPECT_TRUE(Succeeds(Move(0)));
    EXPECT_EQ(At(), glm::ivec2(2, 0));

    // The last line leads nowhere: a player that is not local stays there after completing it.
    PlayerEntity& other = *contexts.player().CreateEntity();
    // The position is marked completed, so the refusal comes from the lack of a next line. On an
    // uncompleted level a move counts as entering it again.
    other.AddZonePoint(0, 2, 0, true, {});
    CommandEntity& stay = Command(&other);
    stay.AddMoveToNextLevel(0);
    EXPECT_FALSE(Succeeds(stay));
}

// Taps on the map in one frame are each read against the slot it shows: the first move goes,
// a second one would follow a link of the level just entered, skipping it and, as its
// completion is seen only at the frame's end, its loot.
TEST_F(RunTest, OneFramesSecondMoveIsRefusedAndTheLevelEnteredKeepsItsLoot) {
    LootItem& relic = engine->assets().Create<BundleLoot>("loot.relic");
    Asset<RessurectionLevel>("level.shrine")._loot = {&relic};
    struct Case {
        const char* name;
        std::int32_t first;
        std::int32_t second;
    };
    const std::vector<Case> cases = {
        {"the shrine, then the rats", 1, 0},
        {"the shrine twice", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayZone(0, Cards(2));
        Frames(1);
        CommandEntity& first = Move(c.first);
        // Both moves are pending in the same frame. If the second were obeyed in the first row,
        // its index 0 would be read from the shrine and the run would land at (2, 0) in a battle,
        // not at (1, 1).
        Move(c.second);
        EXPECT_TRUE(Succeeds(first));
        EXPECT_EQ(At(), glm::ivec2(1, 1)) << "at the shrine";
        EXPECT_FALSE(game->hasCombat());
        Frames(1);
        ASSERT_TRUE(player->hasZoneRewards());
        // Exactly one relic: the refused move neither loses the shrine's loot nor has it credited
        // twice.
        EXPECT_EQ(player->zoneRewards()->Items, std::vector<const LootItem*>{&relic});
        // The next frame's tap moves on from the shrine.
        EXPECT_TRUE(Succeeds(Move(0)));
        EXPECT_EQ(At(), glm::ivec2(2, 0));
        // The last move entered the boss's battle, so this closes both battle and run before the
        // next row starts its own.
        Leave();
    }
}

// The party's win of the battle before is no win of the next: a battle ended from outside
// (the party leaves it) completes nothing, adds none of its loot and, at the zone's last line,
// does not finish the zone.
TEST_F(RunTest, ABattleEndedAfterAWonOneIsNeitherCompletedNorPaid) {
    // The two battles get different loot, so the rewards list tells which of them paid.
    LootItem& ratsLoot = engine->assets().Create<BundleLoot>("loot.rats");
    LootItem& bossLoot = engine->assets().Create<BundleLoot>("loot.boss");
    Asset<BattleLevel>("level.rats")._loot = {&ratsLoot};
    Asset<BattleLevel>("level.boss")._loot = {&bossLoot};
    PlayZone(0, Cards(2));
    Frames(2);
    Move(0);
    Frames(2);
    ASSERT_TRUE(game->hasCombat());
    WinBattle();
    ASSERT_TRUE(player->zonePoint()->IsCompleted);
    Move(0);
    Frames(2);
    ASSERT_TRUE(game->hasCombat());
    EXPECT_EQ(At(), glm::ivec2(2, 0)) << "at the boss";
    // The combat is ended by hand with every enemy still alive, so the only win that could be
    // found is one left over from the rats' battle.
    game->isCombatEnd(true);
    Command().isLeaveCombat(true);
    Frames(1);
    // Completing the boss would also have finished the zone.
    ASSERT_TRUE(RunOn());
    EXPECT_FALSE(player->zonePoint()->IsCompleted);
    EXPECT_EQ(player->zoneRewards()->Items, std::vector<const LootItem*>{&ratsLoot});
    Leave();
    EXPECT_EQ(player->dungeonLevel()->Value, 1);
}

// Plays the one-level cave twice, first leaving it and then winning it, so the way the run ends is
// the only difference between a level that stays at 1 and one that rises to 2.
TEST_F(RunTest, TheDungeonLevelRisesOnlyWhenAZoneIsFinished) {
    PlayZone(1, Cards(2));
    Frames(2);
    EXPECT_EQ(player->dungeonLevel()->Value, 1);
    Leave();
    EXPECT_FALSE(RunOn());
    PlayZone(1, Cards(2));
    Frames(2);
    EXPECT_EQ(player->dungeonLevel()->Value, 1);
    WinBattle();
    EXPECT_FALSE(RunOn());
    EXPECT_EQ(player->dungeonLevel()->Value, 2);
    // The rewards outlast the zone point: the run is already over here and the list is still on
    // the player.
    EXPECT_TRUE(player->hasZoneRewards());
}

TEST_F(RunTest, ARunPaysTheLootOfItsCompletedLevelsUnlessItsPartyDied) {
    // Dungeon gold of 100 that grows by half per dungeon level, on the crypt's loot stop and
    // on the rats' battle (the cave's only level).
    RegisterAssetType<DungeonLevelingCurrencyLoot>("DungeonLevelingCurrencyLoot");
    LoadAssets(R"([
      {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
      {"type": "DungeonLevelingCurrencyLoot", "id": "loot.dungeon_gold", "fields": {"_id": "dungeon_gold",
        "_item": {"Amount": 100, "Currency": "item.gold"}, "_multiplier": 1.5}}
    ])");
    const LootItem& gold = Asset<LootItem>("loot.dungeon_gold");
    Asset<LootLevel>("level.entry")._loot = {&gold};
    Asset<BattleLevel>("level.rats")._loot = {&gold};
    InventoryEntity& wallet = NewItem(*player, Asset<InventoryScriptableEntity>("item.gold"));
    wallet.ReplaceCurrency(Core::Types::CurrencyNumber(0.0));
    wallet.isPrimaryItem(true);
    const auto balance = [&] { return wallet.currency()->Value.Value(); };

    // The first two endings separate leaving from dying. The third puts both into one frame, where
    // the death must decide the result.
    enum class End { LeaveInBattle, PartyDies, PartyDiesAsItLeaves, WinLastLine };
    struct Case {
        const char* name;
        End end;
        int dungeonLevel;  // after the run
        // Gold the run adds to the wallet: 100 at dungeon level 1, and 100 * 1.5 = 150 at level 2.
        // The cave's win pays 150, so the loot is reckoned with the level that this very win has
        // raised.
        double paid;
        bool success;  // the run's end as its listeners see it
    };
    // In this order: the dungeon level the win raises stays for later runs.
    const std::vector<Case> cases = {
        {"left in the crypt's battle: the loot stop's gold", End::LeaveInBattle, 1, 100, true},
        {"party dead in the crypt's battle: nothing", End::PartyDies, 1, 0, false},
        // The leave was asked for before the party fell, and comes after the run has ended.
        {"party dead as it leaves: still lost", End::PartyDiesAsItLeaves, 1, 0, false},
        {"the cave finished: its gold at dungeon level 2", End::WinLastLine, 2, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InventoryEntity*> cards = Cards(2);
        if (c.end == End::WinLastLine) {
            PlayZone(1, cards);
            Frames(2);
        } else {
            // Passing the loot stop puts one portion of gold into the pending rewards before the
            // battle begins. The rats' own portion is never won in these rows, so leaving pays 100
            // and not 200.
            PlayZone(0, cards);
            Frames(2);
            Move(0);
            Frames(2);
        }
        ASSERT_TRUE(game->hasStep());
        // Fetched while the battle is on, because the opponent is looked up for its winner flag
        // after the fighting has ended.
        PlayerEntity* opponent = Opponent();
        // The wallet is shared by all rows and keeps what earlier ones paid, so a row compares the
        // difference and not the balance.
        const double before = balance();
        std::optional<bool> ended;
        // Samples the run's end from inside the frame, so the result is kept even if the component
        // is gone once Frames returns. If no end is ever seen, the optional stays empty and
        // matches neither true nor false.
        lateProbe.action = [&] {
            if (player->hasEndPlayZone()) {
                ended = player->endPlayZone()->Success;
            }
        };
        switch (c.end) {
            case End::LeaveInBattle:
                // Leaving the dungeon ends the combat without a winner, but the battle stays open
                // until the separate leave-combat command.
                Command().isLeaveDungeon(true);
                Frames(1);
                EXPECT_TRUE(game->isCombatEnd());
                EXPECT_FALSE(player->isWinner());
                EXPECT_FALSE(opponent->isWinner());
                EXPECT_EQ(player->zoneRewards()->Items, std::vector<const LootItem*>{&gold});
                Command().isLeaveCombat(true);
                Frames(1);
                EXPECT_FALSE(game->hasCombat());
                break;
            case End::PartyDies:
                for (InventoryEntity* card : cards) {
                    UnitOf(card).isDied(true);
                }
                Frames(1);
                // The rewards are dropped in the frame in which the party falls, before any leave
                // command is sent.
                EXPECT_FALSE(player->hasZoneRewards());
                // Closes the battle that is still open. The leave-dungeon command it also sends
                // must not turn the recorded defeat into a success.
                Leave();
                break;
            case End::PartyDiesAsItLeaves:
                for (InventoryEntity* card : cards) {
                    UnitOf(card).isDied(true);
                }
                Command().isLeaveDungeon(true);
                Frames(1);
                EXPECT_FALSE(player->hasZoneRewards());
                // Unlike a plain leave, where neither side wins, the party's death gives the
                // battle to the opponent even though the leave came in the same frame.
                EXPECT_TRUE(opponent->isWinner());
                Command().isLeaveCombat(true);
                Frames(1);
                break;
            case End::WinLastLine:
                WinBattle();
                break;
        }
        // The probe captures this row's locals by reference, so it must be cleared before they go
        // out of scope.
        lateProbe.action = nullptr;
        EXPECT_EQ(ended, std::optional<bool>(c.success));
        EXPECT_FALSE(RunOn());
        EXPECT_EQ(player->dungeonLevel()->Value, c.dungeonLevel);
        EXPECT_DOUBLE_EQ(balance() - before, c.paid);
    }
}

// A loot whose give the content cannot make, as an empty list of candidates.
class SkippedLoot : public LootItem {
protected:
    // Gives nothing and only reports the skip, with its id in the text so that the test can
    // recognise the warning.
    void OnTakeLoot(Contexts&, PlayerEntity&, SeededRandom&, GameEventEntity&) const override {
        Meta::LootGrant::Skip("SkippedLoot \"" + id() + "\" has nothing to give");
    }
};

TEST_F(RunTest, AZoneRewardTheContentCannotMakeIsSkippedWithOneLine) {
    RegisterAssetType<SkippedLoot>("SkippedLoot");
    LoadAssets(R"([{"type": "SkippedLoot", "id": "loot.nothing", "fields": {"_id": "nothing"}}])");
    Asset<BattleLevel>("level.rats")._loot = {&Asset<LootItem>("loot.nothing")};
    PlayZone(1, Cards(2));
    Frames(2);
    // Cleared once the battle is up, so that only warnings raised by the win and its payout are
    // counted.
    engine->log().Clear();
    WinBattle();
    // A loot that cannot be given must not keep the run from ending.
    ASSERT_FALSE(RunOn());
    const std::vector<std::string> warnings = LogLines(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("loot.nothing"), std::string::npos) << warnings[0];
}

TEST_F(RunTest, PartyUnitsKeepTheirWoundsWithinARunAndHealForTheNext) {
    std::vector<InventoryEntity*> cards = Cards(2);
    UnitEntity& hurt = UnitOf(cards[0]);
    UnitEntity& dead = UnitOf(cards[1]);
    // Set before the run starts, as if left over from an earlier one. The other unit is wounded
    // only later, within the run.
    dead.isDied(true);
    dead.ReplaceHealth(0.0F, 100.0F);
    PlayZone(0, cards);
    Frames(2);
    // A unit that died in an earlier run starts this one alive and whole.
    EXPECT_FALSE(dead.isDied());
    EXPECT_EQ(dead.health()->Value, 100.0F);
    Move(0);
    Frames(2);
    // This wound has to survive the won battle, the move and the start of the boss's battle, none
    // of which may heal the party as the start of a run does.
    hurt.ReplaceHealth(30.0F, 100.0F);
    WinBattle();
    Move(0);
    Frames(2);
    ASSERT_TRUE(game->hasStep());
    EXPECT_EQ(hurt.health()->Value, 30.0F);
    Leave();
    // Once the run is over, its units no longer hold a place in a party.
    EXPECT_FALSE(hurt.hasCombatIndex());
    EXPECT_FALSE(dead.hasCombatIndex());
}

TEST_F(RunTest, AStaleCombatIndexGoesWhenThePlayerHasNoParty) {
    UnitEntity& restored = UnitOf(&Card());
    // No run was started, so this index belongs to no party and one frame has to remove it.
    restored.AddCombatIndex(1);
    UnitEntity& enemy = *contexts.unit().CreateEntity();
    // The enemy carries an index too and must keep it, so the removal may not simply strip every
    // unit that has one.
    enemy.isEnemy(true);
    enemy.AddCombatIndex(0);
    Frames(1);
    EXPECT_FALSE(restored.hasCombatIndex());
    EXPECT_TRUE(enemy.hasCombatIndex());
}

}  // namespace
}  // namespace tavern::testing
