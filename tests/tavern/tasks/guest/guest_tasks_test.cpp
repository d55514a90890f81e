/*
 * Runs the guest tasks one at a time on entities built by hand, then chains several of them in a
 * small graph loaded from JSON. Tasks share no state with each other directly: each reads and
 * writes components of the guest, its placement and its ordered item, so a test sets up those
 * components, runs a task and checks what changed. Searching must come before leaving, and
 * ordering before cancelling or clearing, unless the test adds the placement or order component
 * itself. Random draws are scripted where the choice of a seat depends on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/random.hpp"
#include "tavern/tasks/guest/guest_move_out.hpp"
#include "tavern/tasks/guest/guest_order_tasks.hpp"
#include "tavern/tasks/guest/guest_pay_tasks.hpp"
#include "tavern/tasks/guest/guest_search_placement.hpp"
#include "tavern/tasks/guest/guest_state_tasks.hpp"
#include "tests/tavern/tasks/library_fixture.hpp"

namespace {

using namespace Core::Tasks;
using Core::Types::CurrencyNumber;

// The stage is deliberately missing from the guest's preferences, and only the bar carries the
// values from which a base revenue is worked out.
constexpr const char* kAssets = R"([
  {"type": "PlacementScriptableEntity", "id": "placement.bar",
   "fields": {"_id": "bar", "_levelsPerRank": 10, "BaseRevenueValue": 10}},
  {"type": "PlacementScriptableEntity", "id": "placement.kitchen", "fields": {"_id": "kitchen"}},
  {"type": "PlacementScriptableEntity", "id": "placement.stage", "fields": {"_id": "stage"}},
  {"type": "UnitScriptableEntity", "id": "unit.guest",
   "fields": {"IsGuest": true, "_preferences": ["placement.bar", "placement.kitchen"]}}
])";

class GuestTasksTest : public tavern::testing::LibraryFixture {
protected:
    // Loaded in the constructor, so the templates are there before a test body asks for one.
    GuestTasksTest() { LoadAssets(kAssets); }

    // The placement starts with an empty guest set and without level, rank or revenue. Tests that
    // pay must add level and rank themselves.
    PlacementEntity* NewPlacement(const char* id, int capacity, bool profitable = false) {
        PlacementEntity* placement = contexts.placement().CreateEntity();
        placement->AddAsset(&Asset<PlacementScriptableEntity>(id));
        placement->AddGuests(ecs::OrderedSet<UnitEntity*>{}, capacity);
        placement->isProfitable(profitable);
        return placement;
    }

    // Level 1 of rank 1, so the base revenue is the template's 10; the stored BaseRevenue is
    // set apart from it, as after a change the revenue system has not caught up with yet.
    static void AtFirstLevel(PlacementEntity& placement) {
        placement.AddLevel(1);
        placement.AddRank(1);
        placement.AddBaseRevenue(CurrencyNumber(999));
    }

    // The empty second argument is the set of visited placements, so a new guest may sit anywhere
    // it prefers. Wallet, order, rank and level are left out for the tests to add.
    UnitEntity* NewGuest(float energy) {
        UnitEntity* guest = NewUnit();
        guest->isGuest(true);
        guest->AddAsset(&Asset<UnitScriptableEntity>("unit.guest"));
        guest->AddEnergy(energy, {});
        return guest;
    }

    // Runs a fresh search on the guest; returns where it sat (nullptr: nowhere).
    PlacementEntity* Search(UnitEntity* guest) {
        // The search ends in Success whether or not a seat was found, so the caller has to tell
        // the two apart by the returned placement.
        auto& search = Task<GuestSearchPlacement>(guest);
        search.Start();
        EXPECT_TRUE(search.isRunning());  // the choice is made in the first update
        search.Update(0.1F);
        EXPECT_EQ(search.status(), graph::ActionStatus::Success);
        return guest->hasPlacement() ? guest->placement()->Target : nullptr;
    }
};

TEST_F(GuestTasksTest, AGuestPrefersAProfitableFreeSeatAndNeverReturns) {
    PlacementEntity* plain = NewPlacement("placement.bar", 2);
    PlacementEntity* profitable = NewPlacement("placement.kitchen", 1, true);
    NewPlacement("placement.stage", 5, true);  // not among the guest's preferences
    UnitEntity* guest = NewGuest(2.5F);

    // Both free: the profitable one, whatever the draws.
    engine->random().Script({0.9F, 0.1F});
    // The stage is profitable too and has five free seats, yet it is passed over because the guest
    // does not prefer it.
    EXPECT_EQ(Search(guest), profitable);
    EXPECT_EQ(guest->placementIndex()->Value, 0);
    EXPECT_TRUE(profitable->guests()->Units.contains(guest));
    // Sitting down costs 1 energy: 2.5 - 1 = 1.5. The placement is remembered together with the
    // energy, which is what rules it out later.
    EXPECT_FLOAT_EQ(guest->energy()->Value, 1.5F);
    EXPECT_TRUE(guest->energy()->Visited.contains(profitable));

    // A second guest finds the profitable placement full and takes the free seat.
    UnitEntity* other = NewGuest(1.0F);
    EXPECT_EQ(Search(other), plain);
    // Exactly 0 is left, but the energy component stays until the next search finds it spent.
    EXPECT_FLOAT_EQ(other->energy()->Value, 0.0F);

    // The first guest leaves: the profitable seat is free again, but it has been there.
    Run(Task<GuestLeavePlacement>(guest));
    EXPECT_FALSE(guest->hasPlacement());
    EXPECT_TRUE(guest->hasPlacementIndex());  // the presentation clears it later
    EXPECT_FALSE(profitable->guests()->Units.contains(guest));
    EXPECT_EQ(Search(guest), plain);
    EXPECT_EQ(guest->placementIndex()->Value, 1);  // seat 0 is the other guest's
    EXPECT_FLOAT_EQ(guest->energy()->Value, 0.5F);

    // Only visited placements are left: the guest's visits are over.
    Run(Task<GuestLeavePlacement>(guest));
    // The remaining 0.5 energy would allow another visit, so it is the lack of an unvisited
    // placement that ends the round and removes the component.
    EXPECT_EQ(Search(guest), nullptr);
    EXPECT_FALSE(guest->hasEnergy());
}

// The draws only order placements of one class: a free profitable seat wins even when the
// plain placement draws lower; within a class the lower draw wins.
TEST_F(GuestTasksTest, AFreeProfitableSeatWinsWhateverTheDraws) {
    // The creation order matters: the scripted draws are handed out plain first, then profitable.
    PlacementEntity* plain = NewPlacement("placement.bar", 1);
    PlacementEntity* profitable = NewPlacement("placement.kitchen", 1, true);
    struct Case {
        std::vector<float> draws;  // plain's, then profitable's
        bool profitable;
        PlacementEntity* expected;
    };
    // In the first three cases the class decides, even on equal draws of 0.5. In the last two both
    // placements are plain, so 0.1 beats 0.9 whichever side it falls on.
    const Case cases[] = {{{0.1F, 0.9F}, true, profitable},
                          {{0.9F, 0.1F}, true, profitable},
                          {{0.5F, 0.5F}, true, profitable},
                          {{0.1F, 0.9F}, false, plain},
                          {{0.9F, 0.1F}, false, profitable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.draws) + (c.profitable ? " profitable" : ""));
        profitable->isProfitable(c.profitable);
        engine->random().Script(c.draws);
        // A new guest for every case, since one that had already sat here would skip the placement
        // as visited.
        UnitEntity* guest = NewGuest(1.0F);
        EXPECT_EQ(Search(guest), c.expected);
        // Each placement has a single seat, so it must be freed or the next case would find it
        // full.
        Run(Task<GuestLeavePlacement>(guest));
    }
}

TEST_F(GuestTasksTest, AGuestWithoutEnergyLeftLosesItWithoutSitting) {
    // Two seats are free, so the refusal can only come from the guest's energy.
    NewPlacement("placement.bar", 2);
    UnitEntity* guest = NewGuest(0.0F);
    EXPECT_EQ(Search(guest), nullptr);
    EXPECT_FALSE(guest->hasEnergy());
}

TEST_F(GuestTasksTest, PayingGrowsTheRevenueByTheBaseOrTheWalletTimesTheBase) {
    // An empty optional means the component is not added, while a wallet of 0 is present but adds
    // nothing to the price.
    struct Case {
        const char* name;
        std::optional<double> wallet;
        std::optional<double> price;
        std::optional<double> revenue;
        double expected;
    };
    for (const Case& c : {Case{"price only", 0.0, 3.0, 5.0, 35.0},
                          Case{"neither wallet nor price", std::nullopt, std::nullopt, 5.0, 15.0},
                          Case{"wallet and price, no revenue yet", 2.0, 3.0, std::nullopt, 50.0}}) {
        SCOPED_TRACE(c.name);
        PlacementEntity* placement = NewPlacement("placement.bar", 1);
        // Gives a computed base of 10 beside a stored one of 999. If paying used the stored value,
        // the first case would end at 5 + 999 x 3 = 3002 instead of 35.
        AtFirstLevel(*placement);
        if (c.revenue) {
            placement->AddRevenue(CurrencyNumber(*c.revenue));
        }
        UnitEntity* guest = NewGuest(1.0F);
        // Set directly, without a search: the guest is not in the placement's guest set and no
        // energy is spent, which paying does not need.
        guest->AddPlacement(placement);
        if (c.wallet) {
            guest->AddWallet(CurrencyNumber(*c.wallet));
        }
        if (c.price) {
            InventoryEntity* item = contexts.inventory().CreateEntity();
            item->AddPrice(CurrencyNumber(*c.price), nullptr);
            guest->AddOrder(item);
        }
        auto& pay = Task<GuestPay>(guest);
        // Paying finishes within Start, so no update follows.
        pay.Start();
        EXPECT_EQ(pay.status(), graph::ActionStatus::Success);
        // 5 + 10 x (0 + 3) = 35; 5 + 10 = 15; 10 x (2 + 3) = 50, where the missing revenue counts
        // as 0.
        EXPECT_DOUBLE_EQ(placement->revenue()->Amount.Value(), c.expected);
    }
}

TEST_F(GuestTasksTest, AGuestRatesItsPlacementByRankTimesItsOwnGrade) {
    UnitEntity* guest = NewGuest(1.0F);
    auto& rate = Task<GuestProcessRate>(guest);
    rate.Start();  // no placement: nothing to rate
    EXPECT_EQ(rate.status(), graph::ActionStatus::Success);
    EXPECT_FALSE(guest->hasProcessRate());

    PlacementEntity* placement = NewPlacement("placement.bar", 1);
    placement->AddRank(3);
    guest->AddPlacement(placement);
    guest->AddRank(1);
    guest->AddLevel(1);
    rate.Start();
    // Placement rank 3 x guest rank 1 x guest level 1.
    EXPECT_DOUBLE_EQ(guest->processRate()->Value.Value(), 3.0);

    guest->ReplaceRank(2);
    guest->ReplaceLevel(4);
    rate.Start();
    // 3 x 2 x 4 = 24. The new rating replaces the earlier 3; adding to it would give 27.
    EXPECT_DOUBLE_EQ(guest->processRate()->Value.Value(), 24.0);
}

TEST_F(GuestTasksTest, OrderingTakesAReadyItemOffTheListAndCancellingPutsItBack) {
    InventoryEntity* item = contexts.inventory().CreateEntity();
    item->isReadyToOrder(true);
    UnitEntity* guest = NewGuest(1.0F);
    // Stands for a flag left from an earlier order. A new order must clear it, or the guest would
    // look served before it is.
    guest->isOrderComplete(true);

    Run(Task<GuestMakeOrder>(guest));
    ASSERT_TRUE(guest->hasOrder());
    EXPECT_EQ(guest->order()->Item, item);
    EXPECT_FALSE(item->isReadyToOrder());
    EXPECT_FALSE(guest->isOrderComplete());

    Run(Task<GuestCancelOrder>(guest));
    EXPECT_FALSE(guest->hasOrder());
    EXPECT_TRUE(item->isReadyToOrder());

    // Ordering the same item again is possible only because cancelling put it back on offer.
    Run(Task<GuestMakeOrder>(guest));
    Run(Task<ClearGuestOrder>(guest));
    EXPECT_FALSE(guest->hasOrder());
    // Clearing only flags the item; the entity is still there to be read, and its removal is left
    // to others.
    EXPECT_TRUE(item->isDestroyed());
}

// A second order claims a new item and gives up the first; it would otherwise never be
// ordered again.
TEST_F(GuestTasksTest, OrderingAgainPutsTheFirstItemBack) {
    InventoryEntity* first = contexts.inventory().CreateEntity();
    first->isReadyToOrder(true);
    UnitEntity* guest = NewGuest(1.0F);
    Run(Task<GuestMakeOrder>(guest));
    ASSERT_EQ(guest->order()->Item, first);

    // Made ready only after the first order, so the first run had a single item to choose from.
    InventoryEntity* second = contexts.inventory().CreateEntity();
    second->isReadyToOrder(true);
    Run(Task<GuestMakeOrder>(guest));
    EXPECT_EQ(guest->order()->Item, second);
    EXPECT_FALSE(second->isReadyToOrder());
    // The first item is released even though no cancel task ran in between.
    EXPECT_TRUE(first->isReadyToOrder());
}

TEST_F(GuestTasksTest, WithNothingReadyTheGuestOrdersANewEnsuredItem) {
    LoadAssets(
        R"({"type": "InventoryScriptableEntity", "id": "item.bread", "fields": {"_id": "bread"}})");
    const auto* bread = &Asset<InventoryScriptableEntity>("item.bread");
    UnitEntity* guest = NewGuest(1.0F);
    // With no ready item and no placement that ensures any, the task ends without giving the guest
    // an order.
    Run(Task<GuestMakeOrder>(guest));  // nothing to order anywhere
    EXPECT_FALSE(guest->hasOrder());

    PlacementEntity* bakery = NewPlacement("placement.bar", 1);
    // Both entries are bread, so the expected template is the same whichever entry is picked.
    bakery->AddItemsStorageEnsure(
        std::make_shared<const std::vector<const InventoryScriptableEntity*>>(
            std::vector<const InventoryScriptableEntity*>{bread, bread}));
    Run(Task<GuestMakeOrder>(guest));
    ASSERT_TRUE(guest->hasOrder());
    const InventoryEntity* item = guest->order()->Item;
    EXPECT_EQ(item->asset()->Value, bread);
    // The item is taken from the moment it is made, so no other guest can order it. It also has no
    // storage, although a placement's ensure list named it.
    EXPECT_FALSE(item->isReadyToOrder());
    EXPECT_FALSE(item->hasStorage());
}

TEST_F(GuestTasksTest, AnOrderWhoseItemIsAlreadyDestroyedCountsAsGone) {
    PlacementEntity* placement = NewPlacement("placement.bar", 1);
    AtFirstLevel(*placement);
    // The two ways an item can go: flagged, with its entity and price still present, or the entity
    // destroyed outright while the order still points to it.
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "flagged Destroyed" : "entity destroyed");
        InventoryEntity* item = contexts.inventory().CreateEntity();
        item->AddPrice(CurrencyNumber(3), nullptr);
        UnitEntity* guest = NewGuest(1.0F);
        guest->AddPlacement(placement);
        guest->AddOrder(item);
        if (flagged) {
            item->isDestroyed(true);
        } else {
            item->Destroy();
        }
        // Starts each pass from 0, so the payment can be read off directly.
        placement->ReplaceRevenue(CurrencyNumber(0));
        Run(Task<GuestPay>(guest));
        // Only the base of 10 is paid. Counting the price of 3 would have given 30.
        EXPECT_DOUBLE_EQ(placement->revenue()->Amount.Value(), 10.0);  // no price paid
        Run(Task<GuestCancelOrder>(guest));
        EXPECT_FALSE(guest->hasOrder());
        // The flag is read only in the pass where the item's entity still exists.
        if (flagged) {
            EXPECT_FALSE(item->isReadyToOrder());  // a destroyed item is not offered again
        }
        // Cancelling removed the order, so it is added again to let the clearing task meet the
        // gone item too.
        guest->AddOrder(item);
        Run(Task<ClearGuestOrder>(guest));
        EXPECT_FALSE(guest->hasOrder());
    }
}

TEST_F(GuestTasksTest, MoodEnergyAndTheWayOut) {
    UnitEntity* guest = NewGuest(1.0F);
    auto& mood = Task<SetMood>(guest);
    mood.Mood = Core::Components::Unit::MoodType::Pleased;
    EXPECT_EQ(mood.Summary(), "Set Pleased mood");
    Run(mood);
    EXPECT_EQ(guest->mood()->Value, Core::Components::Unit::MoodType::Pleased);

    auto& tire = Task<DecreaseEnergy>(guest);
    tire.Value = 1.5F;
    Run(tire);
    // 1.0 - 1.5 = -0.5: energy is not held at zero.
    EXPECT_FLOAT_EQ(guest->energy()->Value, -0.5F);

    auto& out = Task<GuestMoveOut>(guest);
    out.Start();
    ASSERT_TRUE(guest->hasMovementView());
    EXPECT_EQ(guest->movementView()->EndPoint, glm::vec3(0.0F, 0.0F, -10.0F));
    // The task only requests the walk and then waits. Nothing in this test completes the movement,
    // so it stays running.
    EXPECT_TRUE(out.isRunning());
}

// A small guest graph: sit down, pay and rate, get up.
TEST_F(GuestTasksTest, AGuestGraphSitsPaysRatesAndLeaves) {
    // Searching ends in Success even without a seat, so this graph would go on to Pay in any case;
    // the test provides a free seat to make the later steps meaningful.
    LoadAssets(R"({"type": "StateMachineGraph", "id": "graph.guest", "fields": {
      "start": "Search", "states": [
        {"name": "Search", "actions": [{"task": "GuestSearchPlacement"}],
         "transitions": [{"to": "Pay", "when": "succeeded"}]},
        {"name": "Pay", "actions": [{"task": "GuestPay"}, {"task": "GuestProcessRate"},
                                    {"task": "SetMood", "params": {"Mood": "Pleased"}}],
         "transitions": [{"to": "Leave", "when": "succeeded"}]},
        {"name": "Leave", "actions": [{"task": "GuestLeavePlacement"}]}]}})");
    PlacementEntity* placement = NewPlacement("placement.bar", 1);
    // Level and rank are set by hand because the helper for the first level would fix the rank at
    // 1.
    placement->AddLevel(1);
    placement->AddRank(3);
    UnitEntity* guest = NewGuest(1.0F);
    auto& owner = *guest->gameObject()->Target->GetComponent<graph::FSMOwner>();
    owner.SwitchGraph(Asset<graph::StateMachineAsset>("graph.guest"));

    Frames(2);  // enter Search; choose, and enter Pay
    ASSERT_TRUE(guest->hasPlacement());
    EXPECT_EQ(guest->placement()->Target, placement);
    // Rank 3 at level 1: base revenue 10 x 10 x (2^3 - 2) + 10 x 1.
    EXPECT_DOUBLE_EQ(placement->revenue()->Amount.Value(), 610.0);
    // This guest was given no rank or level, and its grade then counts as 1, leaving the
    // placement's rank of 3.
    EXPECT_DOUBLE_EQ(guest->processRate()->Value.Value(), 3.0);
    EXPECT_EQ(guest->mood()->Value, Core::Components::Unit::MoodType::Pleased);
    Frames(1);
    // Leave has no transitions, so the graph stays there after its task has freed the seat.
    EXPECT_EQ(owner.currentStateName(), "Leave");
    EXPECT_FALSE(guest->hasPlacement());
    EXPECT_TRUE(placement->guests()->Units.empty());
}

}  // namespace
