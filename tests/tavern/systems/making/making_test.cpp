/*
 * Checks the life of a making slot: a command starts it, a timer runs it down and draws an item, a
 * second command takes the result, and the made items go into a storage. Further tests cover how
 * the number of slots follows the worker capacity, which maker definitions are refused at load,
 * and how a storage is refilled with the items it must offer. Systems are run one at a time, not
 * in a frame loop, so tests set cooldowns and results directly to reach the state they need. A
 * slot is described by two lists with the same index, its cooldown and its waiting result, where
 * null means that nothing waits.
 */
#include <vector>

#include "platform/engine/asset_error.hpp"
#include "tavern/systems/making/items_making_system.hpp"
#include "tavern/systems/making/items_storage_ensure_system.hpp"
#include "tavern/systems/making/replace_making_capacity_system.hpp"
#include "tavern/systems/making/start_making_item_system.hpp"
#include "tavern/systems/making/take_making_result_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

using Slots = std::vector<const InventoryScriptableEntity*>;

class MakingTest : public ServiceTest {
protected:
    // A kitchen with two idle making slots (duration 30) and a pantry storing stew and bread.
    MakingTest() {
        // Just the kitchen is built here; a test that needs a storage builds one at another point.
        kitchen_ = &Build("placement.kitchen");
        kitchen_->ReplaceItemMaking({0.0F, 0.0F}, 30.0F);
        kitchen_->AddItemMakingResult(Slots{nullptr, nullptr});
    }

    // Sends one start command through the system. The command must not be flagged as a success,
    // whether or not the slot could start, so tests judge the outcome by the cooldowns.
    void Start(int index) {
        CommandEntity& command = Command();
        command.AddStartMakingItem(kitchen_, index);
        Run(start_);
        EXPECT_FALSE(command.isSuccess());
    }
    void Take(int index) {
        CommandEntity& command = Command();
        command.AddTakeMakingResult(kitchen_, index);
        Run(take_);
        EXPECT_FALSE(command.isSuccess());
    }
    // Puts a finished item into a slot without running the timer. The cooldown stays as it was,
    // and the index must lie within the result list.
    void Finish(int slot, const char* itemId) {
        kitchen_->itemMakingResult()->Items[static_cast<std::size_t>(slot)] = &item(itemId);
    }
    // The items made since the test began, in making order.
    std::vector<InventoryEntity*> Made(const char* itemId) {
        // Made items belong to no player, which keeps a player's own items of the same asset out
        // of the list. Items flagged as destroyed are still included, since nothing in these tests
        // removes them.
        std::vector<InventoryEntity*> made;
        for (InventoryEntity* entity : contexts.inventory().GetEntities()) {
            if (entity->hasAsset() && entity->asset()->Value == &item(itemId) &&
                !entity->hasPlayer()) {
                made.push_back(entity);
            }
        }
        return made;
    }

    PlacementEntity* kitchen_ = nullptr;
    Core::Systems::Command::StartMakingItemSystem start_{contexts};
    Core::Systems::Command::TakeMakingResultSystem take_{contexts, currencies()};
};

// A slot can start when no time is running and no result is waiting. Any other start command,
// including one with an index outside the list, changes nothing.
TEST_F(MakingTest, StartPutsTheDurationOnAnIdleSlotOnly) {
    Start(0);
    EXPECT_THAT(kitchen_->itemMaking()->Cooldowns, ElementsAre(30.0F, 0.0F));
    // 12 differs from the full duration of 30, so a wrongly restarted slot would show.
    kitchen_->itemMaking()->Cooldowns[0] = 12.0F;
    Start(0);  // busy
    EXPECT_THAT(kitchen_->itemMaking()->Cooldowns, ElementsAre(12.0F, 0.0F));

    // A slot that has run out may hold a value just below zero. It counts as not running, so here
    // the waiting stew alone blocks the start.
    kitchen_->itemMaking()->Cooldowns[0] = -0.1F;
    Finish(0, "item.stew");
    Start(0);  // its result waits
    EXPECT_FLOAT_EQ(kitchen_->itemMaking()->Cooldowns[0], -0.1F);

    // With two slots, 2 is one past the end and -1 lies before the start; neither may add a slot.
    Start(2);
    Start(-1);
    EXPECT_EQ(kitchen_->itemMaking()->Cooldowns.size(), 2U);
}

// Rank 3 makes three stews; each costs its own price (10 gems) plus the kitchen's revenue (5).
TEST_F(MakingTest, TakingMakesRankManyItemsPricedWithTheRevenue) {
    PlacementEntity& pantry = Build("placement.pantry", "point.second");
    kitchen_->ReplaceItemMakingRank(3);
    Finish(1, "item.stew");
    Take(1);

    const auto stews = Made("item.stew");
    ASSERT_EQ(stews.size(), 3U);
    for (const InventoryEntity* stew : stews) {
        // 10 for the stew plus 5 revenue, in the stew's own currency.
        EXPECT_EQ(stew->price()->Amount.Value(), 15);
        EXPECT_EQ(stew->price()->Currency, &item("item.gems"));
        EXPECT_TRUE(stew->isReadyToOrder());
        EXPECT_EQ(stew->storage()->Target, &pantry);
    }
    // The storage lists the items in the order in which they were made; the pushing out of the
    // oldest items relies on that order.
    EXPECT_THAT(pantry.itemsStorage()->Items, ElementsAre(stews[0], stews[1], stews[2]));
    EXPECT_THAT(kitchen_->itemMakingResult()->Items, ElementsAre(nullptr, nullptr));

    Take(1);  // nothing left in the slot
    EXPECT_EQ(Made("item.stew").size(), 3U);
}

// Bread has no price of its own, so its price is 0 + 5, and the currency falls back to gold.
TEST_F(MakingTest, AnItemWithoutPriceCostsTheRevenueInTheSoftCurrency) {
    Build("placement.pantry", "point.second");
    Finish(0, "item.bread");
    Take(0);
    const auto breads = Made("item.bread");
    ASSERT_EQ(breads.size(), 1U);
    EXPECT_EQ(breads[0]->price()->Amount.Value(), 5);
    EXPECT_EQ(breads[0]->price()->Currency, &item("item.gold"));
}

// Pantry and cellar both accept stew, and the pantry, built first, gets the two stews. An item
// that no storage accepts is still made and ready to order, but has no storage.
TEST_F(MakingTest, ItemsGoToTheFirstAcceptingStorageOrStayUnstored) {
    PlacementEntity& pantry = Build("placement.pantry", "point.second");
    PlacementEntity& cellar = Build("placement.cellar", "point.third");  // stew, not bread
    kitchen_->ReplaceItemMakingRank(2);
    Finish(0, "item.stew");
    Take(0);
    EXPECT_EQ(pantry.itemsStorage()->Items.size(), 2U);
    EXPECT_TRUE(cellar.itemsStorage()->Items.empty());

    pantry.Destroy();
    Finish(0, "item.ale");  // no storage takes ale
    Take(0);
    const auto ales = Made("item.ale");
    ASSERT_EQ(ales.size(), 2U);
    for (const InventoryEntity* ale : ales) {
        EXPECT_FALSE(ale->hasStorage());
        EXPECT_TRUE(ale->isReadyToOrder());
    }
}

// Capacity 4 holding 4 receives 3: the youngest old item and the new ones stay.
TEST_F(MakingTest, AFullStoragePushesOutItsOldestItems) {
    PlacementEntity& pantry = Build("placement.pantry", "point.second");
    kitchen_->ReplaceItemMakingRank(4);
    Finish(0, "item.stew");
    Take(0);
    // Taken before the second batch, so that old and new stews can be told apart: all[0] to all[3]
    // are the old ones and all[4] to all[6] the new.
    const auto old = Made("item.stew");
    kitchen_->ReplaceItemMakingRank(3);
    Finish(0, "item.stew");
    Take(0);
    const auto all = Made("item.stew");
    ASSERT_EQ(all.size(), 7U);
    // 4 + 3 exceeds the capacity of 4 by 3, so old[0] to old[2] are pushed out. They are flagged
    // as destroyed and leave the list, yet their entities can still be read here.
    EXPECT_THAT(pantry.itemsStorage()->Items, ElementsAre(old[3], all[4], all[5], all[6]));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(old[static_cast<std::size_t>(i)]->isDestroyed()) << i;
    }
}

// An item a guest has ordered is not ready to order; the storage pushes out the oldest item
// that still is.
TEST_F(MakingTest, AFullStorageNeverPushesOutAnOrderedItem) {
    PlacementEntity& pantry = Build("placement.pantry", "point.second");
    kitchen_->ReplaceItemMakingRank(4);
    Finish(0, "item.stew");
    Take(0);
    const auto old = Made("item.stew");
    // The ordered stew is also the oldest, so going by age alone would push out the wrong one.
    old[0]->isReadyToOrder(false);  // ordered

    kitchen_->ReplaceItemMakingRank(1);
    Finish(0, "item.stew");
    Take(0);
    const auto all = Made("item.stew");
    EXPECT_FALSE(old[0]->isDestroyed());
    EXPECT_TRUE(old[1]->isDestroyed());
    // One place is needed and old[1] gives it up. The others keep their order, and the new stew
    // goes to the end.
    EXPECT_THAT(pantry.itemsStorage()->Items, ElementsAre(old[0], old[2], old[3], all[4]));
}

class MakingTimersTest : public MakingTest {
protected:
    // The time has to advance before the system runs, because the system counts the slots down by
    // the length of the current frame.
    void Step(float dt) {
        engine->time().Advance(dt);
        Run(timers_);
    }
    Core::Systems::Placement::ItemsMakingSystem timers_{contexts, *engine};
};

// Reaching zero exactly counts as finished: 0.5 - 0.6 = -0.1 and 0.6 - 0.6 = 0. The overshoot is
// kept in the cooldown, not cut to zero.
TEST_F(MakingTimersTest, ASlotFinishesWhenItsTimeRunsOutAndWaitsToBeTaken) {
    kitchen_->itemMaking()->Cooldowns = {0.5F, 0.6F};
    // One random value for each finishing slot, used in slot order; 0.0 picks the start of the
    // making list and 0.99 its end.
    engine->random().Script({0.0F, 0.99F});
    Step(0.6F);
    // Both run out in this frame (one exactly): the first draws stew, the second bread.
    EXPECT_THAT(kitchen_->itemMaking()->Cooldowns,
                ElementsAre(FloatNear(-0.1F, 1e-5F), FloatNear(0.0F, 1e-5F)));
    EXPECT_THAT(kitchen_->itemMakingResult()->Items,
                ElementsAre(&item("item.stew"), &item("item.bread")));

    Step(1.0F);  // a finished slot is not counted down
    EXPECT_THAT(kitchen_->itemMaking()->Cooldowns,
                ElementsAre(FloatNear(-0.1F, 1e-5F), FloatNear(0.0F, 1e-5F)));
}

// A cooldown of 0 without a result means idle. Such a slot must neither fall below zero nor draw
// an item, while its neighbour goes from 2.0 to 1.5.
TEST_F(MakingTimersTest, BusySlotsCountDownAndIdleOnesWait) {
    kitchen_->itemMaking()->Cooldowns = {2.0F, 0.0F};
    Step(0.5F);
    EXPECT_THAT(kitchen_->itemMaking()->Cooldowns, ElementsAre(1.5F, 0.0F));
    EXPECT_THAT(kitchen_->itemMakingResult()->Items, ElementsAre(nullptr, nullptr));
}

// The new list takes its length from the cooldowns, three here, so that a slot index fits both
// lists.
TEST_F(MakingTimersTest, AMissingResultListIsMadeForEverySlot) {
    kitchen_->RemoveItemMakingResult();
    kitchen_->itemMaking()->Cooldowns = {0.0F, 0.0F, 0.0F};
    Step(0.1F);
    EXPECT_THAT(kitchen_->itemMakingResult()->Items, ElementsAre(nullptr, nullptr, nullptr));
}

// Needs no assets, so it works on contexts of its own and calls Execute directly. Slots are added
// up to the worker capacity, and a lower capacity takes none away.
TEST(MakingCapacityTest, SlotsFollowTheWorkerCapacityAndNeverShrink) {
    Contexts contexts;
    Core::Systems::Placement::ReplaceMakingCapacitySystem system(contexts);
    PlacementEntity& kitchen = *contexts.placement().CreateEntity();
    kitchen.AddItemMaking({}, 30.0F);
    kitchen.AddWorkers({}, 2);
    system.Execute();
    EXPECT_THAT(kitchen.itemMaking()->Cooldowns, ElementsAre(0.0F, 0.0F));
    EXPECT_THAT(kitchen.itemMakingResult()->Items, ElementsAre(nullptr, nullptr));
    EXPECT_EQ(kitchen.itemMaking()->Duration, 30.0F);

    // Marks the first slot as busy, to show that growing from two slots to three keeps a running
    // cooldown.
    kitchen.itemMaking()->Cooldowns[0] = 7.0F;
    kitchen.ReplaceWorkers({}, 3);
    system.Execute();
    EXPECT_THAT(kitchen.itemMaking()->Cooldowns, ElementsAre(7.0F, 0.0F, 0.0F));
    EXPECT_EQ(kitchen.itemMakingResult()->Items.size(), 3U);

    // The capacity drops to 1 but the three slots stay, so the slot still running is not lost.
    kitchen.ReplaceWorkers({}, 1);
    system.Execute();
    EXPECT_EQ(kitchen.itemMaking()->Cooldowns.size(), 3U);
    EXPECT_EQ(kitchen.itemMakingResult()->Items.size(), 3U);
}

// A slot that finishes picks its item from the template's making list; a template that
// makes items with nothing to pick from is refused when it is loaded.
TEST_F(MakingTest, AMakerWithoutMakingItemsIsRefusedAtLoad) {
    // The error is caught by hand because the test reads its field and text, which a plain throw
    // check would not give.
    try {
        Load(R"({"type": "PlacementScriptableEntity", "id": "placement.empty", "fields": {
                 "_id": "empty", "HasItemMaking": true, "ItemMakingDuration": 5}})");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.field(), "fields._makingItems");
        EXPECT_THAT(error.what(),
                    ::testing::HasSubstr("PlacementScriptableEntity \"placement.empty\""));
    }
    // A placement that makes nothing needs no list.
    Load(R"({"type": "PlacementScriptableEntity", "id": "placement.shed", "fields": {
             "_id": "shed"}})");
}

// A maker whose item-making rank is meant to rise needs every piece the upgrade reads; one
// missing leaves the rank stuck at 1, so the definition is refused when it is loaded.
TEST_F(MakingTest, AMakerWhoseMakingRankCannotRiseIsRefusedAtLoad) {
    // These pieces are joined into one JSON object. The first two end with a comma and the last
    // does not, so the last has to close the list of fields.
    const std::string making = R"("HasItemMaking": true, "ItemMakingDuration": 5,
        "_makingItems": ["item.stew"], )";
    const std::string first = R"("HasItemMakingRankPrice": true, "ItemMakingRankPriceAmount": 10, )"
                              R"("ItemMakingRankPriceCurrency": "item.gold", )";
    const std::string later =
        R"("_makingItemsRankPrices": [{"Amount": 20, "Currency": "item.gold"}])";
    struct Case {
        std::string fields;
        std::string refused;  // the field named, empty when the definition loads
    };
    // The first six cases each lack one part of the upgrade and expect the error to name it; a
    // missing currency inside the price list is named with its index. The last two load: one is
    // complete, the other has the flag but none of the prices and no maximum rank, so its rank is
    // not meant to rise.
    const Case cases[] = {
        {making + R"("IsItemMakingRank": true, "_makingItemsMaxRank": 3, )" + later,
         "fields.HasItemMakingRankPrice"},
        {making + R"("IsItemMakingRank": true, )" + first + later, "fields._makingItemsMaxRank"},
        {making + first + R"("_makingItemsMaxRank": 3, )" + later, "fields.IsItemMakingRank"},
        {making + R"("IsItemMakingRank": true, "_makingItemsMaxRank": 3, )" + first +
             R"("_makingItemsRankPrices": [])",
         "fields._makingItemsRankPrices"},
        {making + R"("IsItemMakingRank": true, "_makingItemsMaxRank": 3, )" +
             R"("HasItemMakingRankPrice": true, "ItemMakingRankPriceAmount": 10, )" + later,
         "fields.ItemMakingRankPriceCurrency"},
        {making + R"("IsItemMakingRank": true, "_makingItemsMaxRank": 3, )" + first +
             R"("_makingItemsRankPrices": [{"Amount": 20}])",
         "fields._makingItemsRankPrices[0].Currency"},
        {making + R"("IsItemMakingRank": true, "_makingItemsMaxRank": 3, )" + first + later, ""},
        {making + R"("IsItemMakingRank": true)", ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Gives every case an id of its own, maker0 to maker7, so that a definition loaded earlier
        // cannot clash with a later one.
        const std::string raw = "maker" + std::to_string(index++);
        const std::string id = "placement." + raw;
        const std::string json = R"({"type": "PlacementScriptableEntity", "id": ")" + id +
                                 R"(", "fields": {"_id": ")" + raw + R"(", )" + c.fields + "}}";
        if (c.refused.empty()) {
            EXPECT_NO_THROW(Load(json));
            continue;
        }
        try {
            Load(json);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.field(), c.refused);
            EXPECT_THAT(error.what(), ::testing::HasSubstr("PlacementScriptableEntity \"" + id));
        }
    }
}

class EnsureTest : public ServiceTest {
protected:
    Core::Systems::Placement::ItemsStorageEnsureSystem system_{contexts};
};

// The cellar (capacity 2) must offer ale and bread.
TEST_F(EnsureTest, MissingEnsuredItemsAreAddedInListOrderBeyondTheCapacity) {
    // Two stews fill the capacity of 2 before the system runs, so the ensured items can get in
    // only by going beyond it.
    PlacementEntity& cellar = Build("placement.cellar");
    std::vector<InventoryEntity*> stews;
    for (int i = 0; i < 2; ++i) {
        stews.push_back(contexts.inventory().CreateEntity());
        stews.back()->AddAsset(&item("item.stew"));
        cellar.AddItemToStorage(stews.back());
    }
    // Counts how often the storage component is replaced. Adding two missing items must cause a
    // single replacement, not one for each item.
    int replaced = 0;
    auto subscription = contexts.placement()
                            .GetGroup(PlacementMatcher::ItemsStorage())
                            .OnEntityUpdated.Subscribe([&](auto&&...) { ++replaced; });
    Run(system_);
    // Ends the counting before the second run, and before the counter that the callback refers to
    // goes out of scope.
    subscription.Unsubscribe();

    const auto& items = cellar.itemsStorage()->Items;
    ASSERT_EQ(items.size(), 4U);
    EXPECT_EQ(items[2]->asset()->Value, &item("item.ale"));
    EXPECT_EQ(items[3]->asset()->Value, &item("item.bread"));
    for (const InventoryEntity* ensured : {items[2], items[3]}) {
        EXPECT_TRUE(ensured->isReadyToOrder());
        EXPECT_EQ(ensured->storage()->Target, &cellar);
        EXPECT_FALSE(ensured->hasPlayer());
    }
    EXPECT_EQ(replaced, 1);
    // The list holds four items now, but the capacity itself must not grow with them.
    EXPECT_EQ(cellar.itemsStorage()->Capacity, 2);

    Run(system_);  // its own replacement finds everything in place
    EXPECT_EQ(cellar.itemsStorage()->Items.size(), 4U);
}

// The cellar starts with ale and bread. Once the ale is taken, bread moves to the front and the
// replacement is added behind it, at index 1.
TEST_F(EnsureTest, ATakenEnsuredItemComesBack) {
    PlacementEntity& cellar = Build("placement.cellar");
    Run(system_);
    ASSERT_EQ(cellar.itemsStorage()->Items.size(), 2U);
    InventoryEntity* ale = cellar.itemsStorage()->Items[0];
    cellar.TakeItemFromStorage(0);
    ale->isDestroyed(true);
    Run(system_);
    const auto& items = cellar.itemsStorage()->Items;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[1]->asset()->Value, &item("item.ale"));
    // The replacement must be a new entity and not the taken one, which is flagged as destroyed.
    // The old pointer is compared here, not read through.
    EXPECT_NE(items[1], ale);
}

}  // namespace
}  // namespace tavern::testing
