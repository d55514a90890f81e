/*
 * Pins the slot order of the game event components and checks that loot and revenue events give
 * back what was put in.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "gen/game_event.hpp"
#include "gen/inventory.hpp"

namespace {

TEST(GameEventRegistryTest, SlotsFollowTheComponentTable) {
    EXPECT_EQ(GameEventComponentsLookup::componentNames(),
              (std::vector<std::string>{"TakeLoot", "TakeLootResult", "AFKRevenue"}));
    EXPECT_EQ(GameEventComponentsLookup::TotalComponents, 3);
    // Slots count from 0, so index 2 is the last of the three and has to agree with the third
    // name.
    EXPECT_EQ(GameEventComponentsLookup::componentTypes().at(2),
              std::type_index(typeid(Storage::Components::AFKRevenueComponent)));
}

TEST(GameEventRegistryTest, LootResultKeepsTheItemsInGrantOrder) {
    InventoryContext inventory;
    InventoryEntity* first = inventory.CreateEntity();
    InventoryEntity* second = inventory.CreateEntity();
    GameEventContext events;
    GameEventEntity* grant = events.CreateEntity();
    // The items go in against their creation order, so a container that sorted them by creation
    // would fail.
    grant->AddTakeLootResult({second, first});
    EXPECT_EQ(grant->takeLootResult()->Items.ToVector(),
              (std::vector<InventoryEntity*>{second, first}));
    // Two different amounts, so that swapped arguments would show up in Secondary.
    grant->AddAFKRevenue(Core::Types::CurrencyNumber(2), Core::Types::CurrencyNumber(3));
    EXPECT_EQ(grant->aFKRevenue()->Secondary.Value(), 3);
}

}  // namespace
