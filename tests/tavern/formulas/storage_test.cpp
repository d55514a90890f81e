/*
 * Checks how a placement's item storage fills, overflows and gives items up. The fixture makes an
 * empty storage and items that are ready to order; tests add items one at a time and then look at
 * both the list and the flags on each item. An item can leave in two ways that must stay distinct:
 * overflow flags it Destroyed but keeps its storage link, while taking it removes the link and the
 * ready flag and leaves it alive.
 */
#include <vector>

#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class StorageTest : public FormulaTest {
protected:
    PlacementEntity& Storage(int capacity) {
        PlacementEntity& placement = NewPlacement(bar(), 1, 1);
        placement.AddItemsStorage({}, capacity);
        return placement;
    }

    // Items start ready to order, which also makes them candidates for being pushed out. A test
    // turns the flag off to stand for an item that a guest has ordered.
    InventoryEntity& Item() {
        InventoryEntity& item = *contexts().inventory().CreateEntity();
        item.AddAsset(gold());
        item.isReadyToOrder(true);
        return item;
    }
};

struct OverflowCase {
    const char* label;
    int capacity;
    int stored;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.label;
}

class StorageOverflowTest : public StorageTest,
                            public ::testing::WithParamInterface<OverflowCase> {};

// Every item beyond the capacity pushes the oldest one out: it is flagged Destroyed and leaves
// the list, which keeps at most `capacity` items.
TEST_P(StorageOverflowTest, OldestItemLeaves) {
    const OverflowCase& c = GetParam();
    PlacementEntity& placement = Storage(c.capacity);
    std::vector<InventoryEntity*> items;
    for (int i = 0; i < c.stored; ++i) {
        items.push_back(&Item());
        placement.AddItemToStorage(items.back());
    }
    // The smaller of the two numbers is what survives, so `kept` never exceeds the item count and
    // the subtractions below cannot go under zero.
    const auto kept = static_cast<std::size_t>(std::min(c.capacity, c.stored));
    // The survivors are the newest items in the order they were added. With capacity 3 and six
    // items, kept is 3, so items 3, 4 and 5 are expected and items 0, 1 and 2 are flagged.
    const std::vector<InventoryEntity*> expected(items.end() - static_cast<long>(kept),
                                                 items.end());
    EXPECT_THAT(placement.itemsStorage()->Items, ElementsAreArray(expected));
    EXPECT_EQ(placement.itemsStorage()->Capacity, c.capacity);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool pushedOut = i < items.size() - kept;
        EXPECT_EQ(items[i]->isDestroyed(), pushedOut) << "item " << i;
        // Items pushed out still point at the storage they came from, so a storage link alone does
        // not prove that an item is in the list.
        EXPECT_EQ(items[i]->storage()->Target, &placement) << "item " << i;
    }
}

// With capacity 0 the single item is itself the overflow: the list stays empty, yet the item is
// linked to the storage and flagged Destroyed.
INSTANTIATE_TEST_SUITE_P(Capacities, StorageOverflowTest,
                         ::testing::Values(OverflowCase{"BelowCapacity", 3, 2},
                                           OverflowCase{"AtCapacity", 3, 3},
                                           OverflowCase{"FourthIntoThree", 3, 4},
                                           OverflowCase{"SixIntoThree", 3, 6},
                                           OverflowCase{"NoCapacity", 0, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// A guest waits for the item it ordered, so the storage makes room with the oldest item still
// ready to order; when every stored item is ordered, the newcomer is the one that goes.
TEST_F(StorageTest, AFullStorageKeepsOrderedItems) {
    PlacementEntity& placement = Storage(2);
    InventoryEntity& ordered = Item();
    InventoryEntity& ready = Item();
    placement.AddItemToStorage(&ordered);
    placement.AddItemToStorage(&ready);
    // From here the older item counts as ordered, so age alone would pick the wrong one to remove.
    ordered.isReadyToOrder(false);

    InventoryEntity& third = Item();
    // The list holds [ordered, ready] and is full. The first entry is skipped, `ready` is the
    // oldest candidate left, and the result is [ordered, third].
    placement.AddItemToStorage(&third);
    EXPECT_THAT(placement.itemsStorage()->Items, ElementsAre(&ordered, &third));
    EXPECT_TRUE(ready.isDestroyed());
    EXPECT_FALSE(ordered.isDestroyed());

    // Now both stored items are ordered, which leaves the fourth as the one item still ready and
    // therefore the one to go.
    third.isReadyToOrder(false);
    InventoryEntity& fourth = Item();
    placement.AddItemToStorage(&fourth);
    EXPECT_THAT(placement.itemsStorage()->Items, ElementsAre(&ordered, &third));
    EXPECT_TRUE(fourth.isDestroyed());
    EXPECT_FALSE(third.isDestroyed());
}

TEST_F(StorageTest, TakenItemLeavesStorageAndTheOrderList) {
    PlacementEntity& placement = Storage(3);
    InventoryEntity& first = Item();
    InventoryEntity& second = Item();
    placement.AddItemToStorage(&first);
    placement.AddItemToStorage(&second);
    placement.TakeItemFromStorage(0);
    EXPECT_THAT(placement.itemsStorage()->Items, ElementsAre(&second));
    EXPECT_FALSE(first.hasStorage());
    // Clearing the flag keeps a taken item from being offered to guests, since it still exists as
    // an entity.
    EXPECT_FALSE(first.isReadyToOrder());
    EXPECT_FALSE(first.isDestroyed());
    EXPECT_TRUE(second.isReadyToOrder());
}

TEST_F(StorageTest, TakingOutsideTheListChangesNothing) {
    PlacementEntity& placement = Storage(3);
    InventoryEntity& item = Item();
    placement.AddItemToStorage(&item);
    // With one item stored, 1 is the first index past the end. The range is checked before the
    // item loses its link or its flag, so a failed take can simply be tried again with a valid
    // index.
    EXPECT_THROW(placement.TakeItemFromStorage(1), std::out_of_range);
    EXPECT_THROW(placement.TakeItemFromStorage(-1), std::out_of_range);
    EXPECT_THAT(placement.itemsStorage()->Items, ElementsAre(&item));
    EXPECT_TRUE(item.hasStorage());
    EXPECT_TRUE(item.isReadyToOrder());
}

}  // namespace
}  // namespace tavern::testing
