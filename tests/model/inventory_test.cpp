/*
 * Pins the slot table of the inventory context and checks how items are reached and made. An item
 * can be written through its shared level and rank interfaces and read back through its own
 * accessors. The factory creates an item in the given context and ties it to its definition and
 * its owner. Definitions set up entities through a common interface that accepts any entity type,
 * so a definition has to refuse an entity from another context.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/shared/i_placement_entity.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"

namespace {

TEST(InventoryRegistryTest, SlotsFollowTheComponentTable) {
    // The order is the slot order, counted from 0, so Destroyed has slot 0 and View, the last of
    // 34, has slot 33. A new component in the middle moves the slots of those behind it.
    const std::vector<std::string> expected{"Destroyed",
                                            "Equipment",
                                            "Asset",
                                            "Count",
                                            "Currency",
                                            "EquipmentItem",
                                            "Give",
                                            "Player",
                                            "PrimaryItem",
                                            "PuzzleItem",
                                            "ReadyToOrder",
                                            "SecondaryItem",
                                            "Storage",
                                            "TargetUnit",
                                            "Unit",
                                            "Level",
                                            "Price",
                                            "Rank",
                                            "Rarity",
                                            "Abilities",
                                            "Useable",
                                            "CountListener",
                                            "CurrencyListener",
                                            "InventoryEquipmentListener",
                                            "InventoryEquipmentRemovedListener",
                                            "InventoryLevelListener",
                                            "InventoryPriceListener",
                                            "InventoryRankListener",
                                            "InventoryRarityListener",
                                            "ReadyToOrderListener",
                                            "ReadyToOrderRemovedListener",
                                            "StoreId",
                                            "TargetUnitListener",
                                            "View"};
    EXPECT_EQ(InventoryComponentsLookup::componentNames(), expected);
    EXPECT_EQ(InventoryComponentsLookup::TotalComponents, 34);
    EXPECT_EQ(InventoryComponentsLookup::Destroyed, 0);
    EXPECT_EQ(InventoryComponentsLookup::StoreId, 31);
    EXPECT_EQ(InventoryComponentsLookup::View, 33);
    // The type table runs parallel to the names. The checked access throws on a table that is too
    // short instead of reading past its end.
    EXPECT_EQ(InventoryComponentsLookup::componentTypes().at(33),
              std::type_index(typeid(View::Components::Inventory::ViewComponent)));
    EXPECT_EQ(InventoryMatcher::Destroyed().allOfIndices(), std::vector<int>{0});
}

TEST(InventoryRegistryTest, ItemAnswersThroughItsSharedInterfaces) {
    InventoryContext context;
    InventoryEntity* item = context.CreateEntity();
    // Writing goes through the interface and reading through the item below, so both must reach
    // the same component.
    ILevelEntity& levelled = *item;
    levelled.AddLevel(4);
    IRankEntity& ranked = *item;
    // The item has no rank yet, so the replace has to add the component instead of failing.
    ranked.ReplaceRank(2);
    EXPECT_EQ(item->level()->Value, 4);
    EXPECT_EQ(item->rank()->Value, 2);
    // Going through the base type makes this a question asked at run time; a placement interface
    // on an item would give a non-null result.
    EXPECT_EQ(dynamic_cast<IPlacementEntity*>(static_cast<ecs::Entity*>(item)), nullptr);
}

TEST(InventoryFactoryTest, ItemNamesItsDefinitionAndOwner) {
    PlayerContext players;
    PlayerEntity* owner = players.CreateEntity();
    InventoryContext context;
    // The definition is passed by reference but kept by address, as the comparison with &coin
    // shows, so it has to outlive the uses of the item.
    const InventoryScriptableEntity coin;
    InventoryEntity* item =
        Core::Components::ContextsExtensions::CreateEntity(context, *owner, coin);
    EXPECT_EQ(item->asset()->Value, &coin);
    EXPECT_EQ(item->player()->Entity, owner);
    EXPECT_FALSE(item->isGive());
    // The same definition is also reachable through the accessor for code that does not know the
    // concrete asset type.
    EXPECT_EQ(item->asset()->AssetEntity(), &coin);
}

TEST(InventoryFactoryTest, DefinitionRefusesAnEntityOfAnotherContext) {
    PlacementContext placements;
    PlacementEntity* placement = placements.CreateEntity();
    const InventoryScriptableEntity coin;
    // Called through the interface, because that is where any entity is accepted and the mismatch
    // can only be noticed at run time.
    const Common::Interfaces::IScriptableEntity& definition = coin;
    // The definition expects an inventory entity. A failed cast to a reference throws
    // std::bad_cast, where a pointer cast would give null.
    EXPECT_THROW(definition.Setup(*placement), std::bad_cast);
}

}  // namespace
