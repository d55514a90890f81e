/*
 * Checks the generated placement entity, its component table and the hand-written logic hanging
 * off its components. The registry tests compare the slot table and the interface set with fixed
 * expectations. The seat tests share a fixture that supplies eight units and one placement, then
 * fill Guests and Workers through the entity and read the answers back from the components. The
 * last test builds a placement through the factory overload that takes a PlacementScriptableEntity
 * and looks at which components it starts with.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "gen/placement.hpp"
#include "gen/shared/i_local_entity.hpp"
#include "gen/shared/i_placement_entity.hpp"
#include "gen/shared/i_rarity_entity.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"

namespace {

// A name's position in this list is its slot number, counted from 0, so adding, removing or moving
// a component in the middle shifts the entries after it and fails the comparison.
TEST(PlacementRegistryTest, SlotsFollowTheComponentTable) {
    const std::vector<std::string> expected{"Destroyed",
                                            "GameObject",
                                            "Level",
                                            "Asset",
                                            "BaseRevenue",
                                            "GuestsCapacityPrice",
                                            "Guests",
                                            "GuestsRank",
                                            "GuestsRankPrice",
                                            "Init",
                                            "ItemMaking",
                                            "ItemMakingRank",
                                            "ItemMakingRankPrice",
                                            "ItemMakingResult",
                                            "ItemsStorage",
                                            "ItemsStorageEnsure",
                                            "OrderMargin",
                                            "OwnerPoint",
                                            "Profitable",
                                            "RateBase",
                                            "Revenue",
                                            "RevenueScale",
                                            "Servable",
                                            "TakeTime",
                                            "WorkersCapacityPrice",
                                            "Workers",
                                            "Price",
                                            "Rank",
                                            "GuestsCapacityPriceListener",
                                            "GuestsListener",
                                            "GuestsRankListener",
                                            "GuestsRankPriceListener",
                                            "GuestsRemovedListener",
                                            "ItemMakingRankListener",
                                            "ItemMakingRankPriceListener",
                                            "ItemMakingResultListener",
                                            "ItemsStorageListener",
                                            "PlacementGameObjectListener",
                                            "PlacementGameObjectRemovedListener",
                                            "PlacementLevelListener",
                                            "PlacementPriceListener",
                                            "PlacementRankListener",
                                            "PlacementSelectedListener",
                                            "PlacementSelectedRemovedListener",
                                            "RevenueListener",
                                            "RevenueRemovedListener",
                                            "StoreId",
                                            "GuestsPoints",
                                            "UpdateView",
                                            "View",
                                            "Selected",
                                            "WorkersCapacityPriceListener",
                                            "WorkersListener"};
    EXPECT_EQ(PlacementComponentsLookup::componentNames(), expected);
    EXPECT_EQ(PlacementComponentsLookup::TotalComponents, 53);
    // The constants must agree with the list above: "OwnerPoint" is its 18th name and so has index
    // 17, and "Selected" is the 51st, index 50. The last name, "WorkersListener", has index 52,
    // which gives the total of 53.
    EXPECT_EQ(PlacementComponentsLookup::OwnerPoint, 17);
    EXPECT_EQ(PlacementComponentsLookup::Selected, 50);
    const std::vector<std::type_index>& types = PlacementComponentsLookup::componentTypes();
    // The type table runs parallel to the name table: index 26 is "Price" and index 49 is "View".
    // The full type names matter, since two components may share a short name in different
    // namespaces.
    EXPECT_EQ(types.at(26), std::type_index(typeid(Core::Components::PriceComponent)));
    EXPECT_EQ(types.at(49), std::type_index(typeid(View::Components::Placement::ViewComponent)));
}

TEST(PlacementRegistryTest, PlacementAnswersToItsInterfacesOnly) {
    PlacementContext context;
    // Held as the ecs::Entity base so that the casts below are resolved at run time from the
    // actual type of the object. A null result means the entity class does not implement that
    // interface, whatever components it holds at the moment.
    ecs::Entity* placement = context.CreateEntity();
    EXPECT_NE(dynamic_cast<IDestroyedEntity*>(placement), nullptr);
    EXPECT_NE(dynamic_cast<IGameObjectEntity*>(placement), nullptr);
    EXPECT_NE(dynamic_cast<IInitEntity*>(placement), nullptr);
    EXPECT_NE(dynamic_cast<ISelectedEntity*>(placement), nullptr);
    EXPECT_NE(dynamic_cast<IStoreIdEntity*>(placement), nullptr);
    // The three null checks keep unrelated interfaces out of the placement class. Code that picks
    // entities by casting to one of them will therefore skip placements.
    EXPECT_EQ(dynamic_cast<IPlacementEntity*>(placement), nullptr);
    EXPECT_EQ(dynamic_cast<IRarityEntity*>(placement), nullptr);
    EXPECT_EQ(dynamic_cast<ILocalEntity*>(placement), nullptr);
}

// Supplies the units and the single placement that the seat tests work on. GoogleTest builds a new
// fixture for each TEST_F, so the creation indices start again at 0 and units[i] is the unit with
// creation index i.
class PlacementSeatsTest : public ::testing::Test {
protected:
    // Units with creation indices 0 to 7.
    void SetUp() override {
        for (int i = 0; i < 8; ++i) {
            units.push_back(unitContext.CreateEntity());
        }
    }
    UnitContext unitContext;
    std::vector<UnitEntity*> units;
    PlacementContext context;
    // This initializer calls into context, so context has to stay declared above it: members are
    // initialized in declaration order.
    PlacementEntity* placement = context.CreateEntity();
};

// Seats are free while the number of units is strictly below the capacity, and the rule is the
// same for guests and workers.
TEST_F(PlacementSeatsTest, AvailableWhileFewerUnitsThanSeats) {
    struct Case {
        int capacity;
        int seated;
        bool available;
    };
    // With no seats at all, 0 < 0 is false and nothing is available. A full house of 3 in 3 is
    // also unavailable, while 2 in 3 leaves one seat.
    for (const Case& test : {Case{0, 0, false}, Case{3, 3, false}, Case{3, 2, true}}) {
        ecs::OrderedSet<UnitEntity*> seated;
        for (int i = 0; i < test.seated; ++i) {
            seated.insert(units[static_cast<std::size_t>(i)]);
        }
        // The same placement serves all three cases, so Replace is used rather than Add. On the
        // first pass it has no Guests or Workers yet, which means Replace must also work as a
        // first add.
        placement->ReplaceGuests(seated, test.capacity);
        placement->ReplaceWorkers(seated, test.capacity);
        EXPECT_EQ(placement->guests()->IsAvailable(), test.available) << test.capacity;
        EXPECT_EQ(placement->workers()->IsAvailable(), test.available) << test.capacity;
    }
}

// AsList sorts by creation index and not by arrival: units 7, 3 and 5 go in and come out as 3, 5,
// 7.
TEST_F(PlacementSeatsTest, WorkersListRunsByCreationIndex) {
    placement->AddWorkers({units[7], units[3], units[5]}, 3);
    EXPECT_EQ(placement->workers()->AsList(),
              (std::vector<UnitEntity*>{units[3], units[5], units[7]}));
    // The set itself keeps the order the workers came in.
    EXPECT_EQ(placement->workers()->Units.front(), units[7]);
}

// Creating a placement from an asset attaches that asset and raises the Init flag.
TEST(PlacementFactoryTest, PlacementGetsAssetAndInitOnly) {
    PlacementContext context;
    const PlacementScriptableEntity tavern;
    PlacementEntity* placement =
        Core::Components::ContextsExtensions::CreateEntity(context, tavern);
    // Both reads are compared by address, so the component refers to this very asset object and
    // holds no copy of it.
    EXPECT_EQ(placement->asset()->Value, &tavern);
    EXPECT_EQ(placement->asset()->AssetEntity(), &tavern);
    EXPECT_TRUE(placement->isInit());
    // A fresh placement has no Level, Rank or OwnerPoint, so code that runs right after creation
    // must not count on them.
    EXPECT_FALSE(placement->hasLevel());
    EXPECT_FALSE(placement->hasRank());
    EXPECT_FALSE(placement->hasOwnerPoint());
}

}  // namespace
