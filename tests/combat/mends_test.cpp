#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/battle/battle_teardown.hpp"
#include "combat/levels/ressurection_level.hpp"
#include "combat/run/died_units_end_play_zone_system.hpp"
#include "gen/unit_effect.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

class MendsTest : public CombatFixture {
protected:
    MendsTest() { StartCombat(); }

    UnitEffectEntity& StunOn(UnitEntity& unit) {
        UnitEffectEntity& effect = *contexts.unitEffect().CreateEntity();
        effect.AddTarget(&unit);
        effect.isStun(true);
        effect.AddStepCooldown(3);
        return effect;
    }
};

// A save written with other content may hold a position this graph has not: every system
// that reads the position leaves it alone instead of reading past a list.
TEST_F(MendsTest, APositionOutsideTheGraphIsLeftAlone) {
    for (const glm::ivec3 stale : {glm::ivec3(5, 0, 0), glm::ivec3(0, 7, 0), glm::ivec3(0, 1, 9)}) {
        SCOPED_TRACE(stale.x * 100 + stale.y * 10 + stale.z);
        std::vector<InventoryEntity*> cards = Cards(1);
        player->ReplaceCombatUnits(cards, std::nullopt);
        player->ReplaceZoneRewards({});
        player->ReplaceZonePoint(stale.x, stale.y, stale.z, true, {});
        CommandEntity& move = Move(0);
        CommandEntity& level = Command();
        level.isPlayLevel(true);
        bool moved = true;
        bool played = true;
        lateProbe.action = [&] {
            moved = move.isSuccess();
            played = level.isSuccess();
        };
        Frames(1);
        lateProbe.action = nullptr;
        EXPECT_FALSE(moved);
        EXPECT_FALSE(played);
        EXPECT_FALSE(game->hasCombat());
        EXPECT_TRUE(player->zoneRewards()->Items.empty());
        EXPECT_FALSE(player->hasEndPlayZone());
        EXPECT_EQ(player->zonePoint()->LineIndex, stale.y);
        Command().isLeaveDungeon(true);
        Frames(1);
    }
}

TEST_F(MendsTest, AResurrectionStopEnteredBeforeThePartyIsMadeRevivesNobody) {
    player->AddZonePoint(0, 0, 0, false, {});
    std::vector<InventoryEntity*> cards = Cards(2);
    UnitEntity& dead = UnitOf(cards[0]);
    dead.isDied(true);
    // The list is made and then dropped, so a stop that reads the missing list reads freed
    // storage, which the address checker reports.
    player->AddCombatUnits(cards, std::vector<UnitEntity*>{&dead});
    player->combatUnits()->Units.reset();
    Asset<RessurectionLevel>("level.shrine").OnEntry(contexts, *player, *engine);
    EXPECT_TRUE(dead.isDied());
    EXPECT_TRUE(player->zonePoint()->IsCompleted);
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RessurectionLevel"), lines.end());
}

TEST_F(MendsTest, EffectsEndWithTheirBattle) {
    // The crypt's battle on its second line: the run goes on after it.
    std::vector<InventoryEntity*> cards = Cards(2);
    PlayZone(0, cards);
    Frames(2);
    ASSERT_TRUE(Succeeds(Move(0)));
    Frames(1);
    ASSERT_TRUE(game->hasCombat());
    UnitEffectEntity& onParty = StunOn(UnitOf(cards[0]));
    UnitEffectEntity& onEnemy = StunOn(*Enemies()[1]);
    UnitEffectEntity& elsewhere = StunOn(UnitOf(&Card()));
    for (UnitEntity* enemy : Enemies()) {
        enemy->isDied(true);
    }
    Frames(1);
    Command().isLeaveCombat(true);
    Frames(1);
    EXPECT_FALSE(game->hasCombat());
    // The run goes on, so nothing but the battle's own end takes the party's effects.
    EXPECT_TRUE(player->hasZonePoint());
    EXPECT_FALSE(player->hasEndPlayZone());
    EXPECT_FALSE(onParty.isEnabled());
    EXPECT_FALSE(onEnemy.isEnabled());
    EXPECT_TRUE(elsewhere.isEnabled());
}

TEST_F(MendsTest, AnEffectGoesWithTheUnitThatIsDestroyed) {
    UnitEntity& unit = UnitOf(&Card());
    UnitEffectEntity& effect = StunOn(unit);
    unit.isDestroyed(true);
    Core::Systems::Unit::DestroyUnitSystem(contexts).Cleanup();
    EXPECT_FALSE(unit.isEnabled());
    EXPECT_FALSE(effect.isEnabled());
}

// A run starts with its card list and no units: the units come a frame later. A party in that
// state is not a party whose members all died.
TEST_F(MendsTest, APartyWhoseUnitsAreNotMadeYetIsNotDead) {
    CoreCombat::Systems::DiedUnitsEndPlayZoneSystem system(contexts);
    system.Activate();
    player->AddZonePoint(0, 0, 0, false, {});
    player->AddZoneRewards({});
    player->AddCombatUnits(Cards(2), std::nullopt);
    system.Execute();
    EXPECT_FALSE(player->hasEndPlayZone());
    EXPECT_TRUE(player->hasZoneRewards());
}

// The save holds no battle: a load that finds one open on the Game entity ends it, and the
// run can enter its level again.
TEST_F(MendsTest, ALoadDuringABattleEndsIt) {
    PlayZone(1, Cards(2));
    Frames(2);
    PlayerEntity* opponent = Opponent();
    UnitEffectEntity& effect = StunOn(*Enemies()[0]);
    // What a load does first: every unit of the old state is flagged and destroyed, and the
    // local player's unsaved components are stripped.
    for (UnitEntity* enemy : Enemies()) {
        enemy->isDestroyed(true);
    }
    Core::Systems::Unit::DestroyUnitSystem(contexts).Cleanup();
    player->isInCombat(false);
    player->isCombatStep(false);
    player->RemoveStepUnit();

    CoreCombat::BattleTeardown::EndOnLoad(contexts);
    EXPECT_FALSE(game->hasCombat());
    EXPECT_FALSE(game->hasStep());
    EXPECT_FALSE(game->isCombatEnd());
    EXPECT_FALSE(opponent->isEnabled());
    EXPECT_FALSE(effect.isEnabled());
    EXPECT_FALSE(player->zonePoint()->IsCompleted);

    EXPECT_TRUE(Succeeds(Move(0)));
    Frames(1);
    EXPECT_TRUE(game->hasCombat());
    EXPECT_TRUE(game->hasStep());
}

}  // namespace
}  // namespace tavern::testing
