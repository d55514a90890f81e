/*
 * Pins down the unit component tables and the way units hold references to other objects. The
 * first test compares the whole name list, then samples one slot to show that names, constants and
 * types share the same numbering. The others add a component to a fresh entity and compare
 * addresses, so a component that copied its placement or asset instead of referring to it would
 * fail. Each test builds its own contexts, and no state passes between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "gen/game.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"

namespace {

// The whole list is compared in order, so adding, removing or moving a component fails here until
// the expected list, the total and possibly the sampled slot are brought into line.
TEST(UnitRegistryTest, SlotsFollowTheComponentTable) {
    // The order is the slot order and not alphabetical: the position of a name, counted from 0, is
    // the index the component is stored under. ArmorListener is therefore 0 and View, the last of
    // 78 names, is 77.
    const std::vector<std::string> expected{"ArmorListener",
                                            "Destroyed",
                                            "Equipment",
                                            "Placement",
                                            "GameObject",
                                            "Level",
                                            "Rank",
                                            "Rarity",
                                            "Asset",
                                            "Boss",
                                            "CardItem",
                                            "Client",
                                            "CustomerTarget",
                                            "Energy",
                                            "Guest",
                                            "Mood",
                                            "MovementSpeed",
                                            "NoOrder",
                                            "OrderComplete",
                                            "Order",
                                            "OrderTaked",
                                            "ProcessPay",
                                            "ProcessRate",
                                            "ProcessTakeRevenue",
                                            "ProcessWorkReward",
                                            "Random",
                                            "Review",
                                            "Seed",
                                            "StateTime",
                                            "Wallet",
                                            "Worker",
                                            "Abilities",
                                            "Resistance",
                                            "RevenueBonus",
                                            "Luck",
                                            "Armor",
                                            "CombatIndex",
                                            "Damage",
                                            "Defence",
                                            "Died",
                                            "Enemy",
                                            "Health",
                                            "InitCombat",
                                            "Step",
                                            "StepTarget",
                                            "DamageListener",
                                            "DefenceListener",
                                            "DefenceRemovedListener",
                                            "DiedListener",
                                            "DiedRemovedListener",
                                            "GuestListener",
                                            "HealthListener",
                                            "MoodListener",
                                            "MoodRemovedListener",
                                            "MovementViewListener",
                                            "OrderListener",
                                            "OrderRemovedListener",
                                            "OrderTakedListener",
                                            "OrderTakedRemovedListener",
                                            "RevenueBonusListener",
                                            "RevenueBonusRemovedListener",
                                            "StoreId",
                                            "UnitEquipmentListener",
                                            "UnitEquipmentRemovedListener",
                                            "UnitGameObjectListener",
                                            "UnitGameObjectRemovedListener",
                                            "UnitLevelListener",
                                            "UnitPlacementListener",
                                            "UnitPlacementRemovedListener",
                                            "UnitRankListener",
                                            "UnitRarityListener",
                                            "BattleView",
                                            "MovementComplete",
                                            "MovementPath",
                                            "MovementStartTime",
                                            "MovementView",
                                            "PlacementIndex",
                                            "View"};
    EXPECT_EQ(UnitComponentsLookup::componentNames(), expected);
    EXPECT_EQ(UnitComponentsLookup::TotalComponents, 78);
    // Counting from ArmorListener at 0 puts Wallet at 29, in the middle of the table, where an
    // entry inserted or lost before it would shift the number.
    EXPECT_EQ(UnitComponentsLookup::Wallet, 29);
    // Names and types are separate tables read with the same index. Comparing the type at Wallet's
    // slot catches a shift that affects only the type table, which the name comparison above can't
    // show.
    EXPECT_EQ(UnitComponentsLookup::componentTypes().at(29),
              std::type_index(typeid(Core::Components::Unit::WalletComponent)));
}

// The same placement is attached to entities of two contexts, once directly and once through the
// shared interface, and must come back as the same pointer both times.
TEST(UnitRegistryTest, PlacementRecordRefersToThePlacement) {
    // Declared first and so destroyed last, after the unit and game contexts whose components
    // refer to its entity.
    PlacementContext placements;
    PlacementEntity* placement = placements.CreateEntity();
    UnitContext units;
    UnitEntity* unit = units.CreateEntity();
    unit->AddPlacement(placement);
    // Reading through the interface checks at compile time that the component can be seen as a
    // holder of a PlacementEntity, without naming the component class.
    const IEntityValue<PlacementEntity>& value = *unit->placement();
    EXPECT_EQ(value.Entity(), placement);
    // The Game context holds the same class.
    GameContext game;
    GameEntity* site = game.CreateEntity();
    // Adding goes through the interface while the check below reads through the entity itself, so
    // both routes must reach the same component.
    IPlacementEntity& shared = *site;
    shared.AddPlacement(placement);
    EXPECT_EQ(site->placement()->Entity(), placement);
}

// The definition is handed over as a pointer to const, and the component must return that address,
// not an equal copy.
TEST(UnitRegistryTest, AssetGivesItsDefinition) {
    UnitContext units;
    const UnitScriptableEntity guest;
    UnitEntity* unit = units.CreateEntity();
    unit->AddAsset(&guest);
    EXPECT_EQ(unit->asset()->AssetEntity(), &guest);
}

}  // namespace
