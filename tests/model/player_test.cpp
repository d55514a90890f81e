/*
 * Checks the generated player context and the logic on the player's components. It covers the slot
 * table, the Local flag set through the context, the unit lists in CombatUnits and ServiceWorkers,
 * and the visited cells of ZonePoint. The unit tests share a fixture whose helper makes units with
 * a chosen combat index and died flag, so that the order and the filtering of the lists can be
 * told apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace {

// Slots are numbered from 0 in list order. "KeyValueStorage" is the 33rd name and has index 32;
// its listener sits earlier, at 21, so a component and its listener need not be neighbours.
TEST(PlayerRegistryTest, SlotsFollowTheComponentTable) {
    const std::vector<std::string> expected{"AdsItemsTime",
                                            "CombatUnitsListener",
                                            "CombatUnitsRemovedListener",
                                            "LastPrice",
                                            "Local",
                                            "ServiceWorkers",
                                            "Price",
                                            "Rank",
                                            "Autoplay",
                                            "CombatAI",
                                            "CombatStep",
                                            "CombatUnits",
                                            "DungeonLevel",
                                            "EndCombatStep",
                                            "EndPlayZone",
                                            "InCombat",
                                            "StepUnit",
                                            "Winner",
                                            "ZonePoint",
                                            "ZoneRewards",
                                            "EndPlayZoneListener",
                                            "KeyValueStorageListener",
                                            "RankRewards",
                                            "CustomObjectivesQueue",
                                            "ObjectiveCounter",
                                            "ObjectivesCapacity",
                                            "ObjectivesProgress",
                                            "PlayerPriceListener",
                                            "PlayerRankListener",
                                            "RankRewardsListener",
                                            "RankRewardsRemovedListener",
                                            "ServiceWorkersListener",
                                            "KeyValueStorage",
                                            "LastLeave",
                                            "Loaded",
                                            "StoreId",
                                            "SafePointState",
                                            "ZonePointListener",
                                            "ZonePointRemovedListener"};
    EXPECT_EQ(PlayerComponentsLookup::componentNames(), expected);
    EXPECT_EQ(PlayerComponentsLookup::TotalComponents, 39);
    EXPECT_EQ(PlayerComponentsLookup::KeyValueStorage, 32);
}

// Setting the flag on the context creates an entity to carry it, and clearing the flag destroys
// that entity.
TEST(PlayerContextTest, LocalFlagOnTheContextMakesAndDestroysOneHolder) {
    PlayerContext context;
    EXPECT_EQ(context.localEntity(), nullptr);
    EXPECT_FALSE(context.isLocal());
    context.isLocal(true);
    // Repeating true must change nothing, hence the count of 1 below. The ASSERT there ends the
    // test before localEntity() is dereferenced if the count is wrong.
    context.isLocal(true);
    ASSERT_EQ(context.count(), 1);
    PlayerEntity* local = context.localEntity();
    EXPECT_TRUE(local->isLocal());
    context.isLocal(false);
    EXPECT_EQ(context.localEntity(), nullptr);
    // The pointer taken before the flag was cleared now reports a disabled entity, which shows
    // that the holder was destroyed and not merely stripped of its flag.
    EXPECT_FALSE(local->isEnabled());
}

// Keeps units and players in separate contexts, as the player's components only point at units.
// The player is created by a member initializer, so players must stay declared before it.
class PlayerUnitsTest : public ::testing::Test {
protected:
    UnitEntity* NewUnit(int combatIndex, bool died) {
        UnitEntity* unit = units.CreateEntity();
        unit->AddCombatIndex(combatIndex);
        unit->isDied(died);
        return unit;
    }
    UnitContext units;
    PlayerContext players;
    PlayerEntity* player = players.CreateEntity();
};

// AliveUnits drops dead units and sorts the rest by combat index. The units go in with indices 2,
// 0 and 1, the last one dead, and come out as 0, 2.
TEST_F(PlayerUnitsTest, AliveUnitsRunByCombatIndex) {
    UnitEntity* second = NewUnit(2, false);
    UnitEntity* first = NewUnit(0, false);
    UnitEntity* dead = NewUnit(1, true);
    player->AddCombatUnits(std::nullopt, std::vector<UnitEntity*>{second, first, dead});
    EXPECT_EQ(player->combatUnits()->AliveUnits(), (std::vector<UnitEntity*>{first, second}));
    // The flags change after the component was added and the list is asked for again, so
    // AliveUnits must look at the current state of the units.
    first->isDied(true);
    second->isDied(true);
    EXPECT_TRUE(player->combatUnits()->AliveUnits().empty());
}

// The unit list is optional: when it is std::nullopt, AliveUnits gives an empty list instead of
// failing.
TEST_F(PlayerUnitsTest, PartyWithoutUnitsHasNoneAlive) {
    player->AddCombatUnits(std::vector<InventoryEntity*>{}, std::nullopt);
    EXPECT_TRUE(player->combatUnits()->AliveUnits().empty());
}

// Both units get combat index 0, so that index cannot decide the order. They are passed as b, a
// and listed as a, b by creation index. Two workers at a capacity of 2 leave no place free.
TEST_F(PlayerUnitsTest, ServiceWorkersListRunsByCreationIndex) {
    UnitEntity* a = NewUnit(0, false);
    UnitEntity* b = NewUnit(0, false);
    player->AddServiceWorkers({b, a}, 2);
    EXPECT_EQ(player->serviceWorkers()->AsList(), (std::vector<UnitEntity*>{a, b}));
    EXPECT_FALSE(player->serviceWorkers()->IsAvailable());
}

// A cell matches only when both coordinates match in order: (1, 2) was visited, the swapped pair
// (2, 1) was not.
TEST(PlayerZonePointTest, VisitedCellsByLineAndLevel) {
    PlayerContext players;
    PlayerEntity* player = players.CreateEntity();
    player->AddZonePoint(0, 1, 2, false, {glm::ivec2(0, 0), glm::ivec2(1, 2)});
    const auto* point = player->zonePoint();
    EXPECT_TRUE(point->HasVisited(0, 0));
    EXPECT_TRUE(point->HasVisited(1, 2));
    EXPECT_FALSE(point->HasVisited(2, 1));
}

}  // namespace
