/*
 * Runs the order and revenue commands, and the release of an ordered item, in a small world set up
 * by ServiceTest. A test creates a command entity that names its target, runs the matching system,
 * then reads the outcome from the command's success flag and from the state of the guest,
 * placement or wallet. The second fixture works without commands: it changes a guest's seat or
 * destroyed flag and looks at the item's isReadyToOrder flag after the unit system has run.
 */
#include "tavern/systems/orders/give_order_system.hpp"
#include "tavern/systems/orders/take_revenue_system.hpp"
#include "tavern/units/cleanup_new_placement_unit_system.hpp"
#include "tavern/units/destroy_unit_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

class OrderCommandsTest : public ServiceTest {
protected:
    CommandEntity& Give(UnitEntity& guest) {
        CommandEntity& command = Command();
        command.AddGiveOrder(&guest);
        return command;
    }
    CommandEntity& Collect(PlacementEntity& placement) {
        CommandEntity& command = Command();
        command.AddTakeRevenue(&placement);
        return command;
    }

    // Both systems are fixture members, so they exist before a test body creates a command, and
    // the same instance serves repeated Run calls within one test.
    Core::Systems::Command::GiveOrderSystem give_{contexts};
    Core::Systems::Command::TakeRevenueSystem collect_{contexts, currencies()};
};

TEST_F(OrderCommandsTest, GivingAnOrderMarksItCompleteAndTakenOnce) {
    PlacementEntity& hall = Build("placement.hall");
    UnitEntity& guest = Guest(hall);
    InventoryEntity& stew = *contexts.inventory().CreateEntity();
    guest.AddOrder(&stew);

    CommandEntity& first = Give(guest);
    Run(give_);
    EXPECT_TRUE(first.isSuccess());
    EXPECT_TRUE(guest.isOrderComplete());
    EXPECT_TRUE(guest.isOrderTaked());

    // A served guest is served (and counted) once.
    CommandEntity& again = Give(guest);
    Run(give_);
    EXPECT_FALSE(again.isSuccess());
}

TEST_F(OrderCommandsTest, AGuestWithoutSeatOrOrderIsNotServed) {
    PlacementEntity& hall = Build("placement.hall");
    UnitEntity& waiting = Guest(hall);  // no order yet
    UnitEntity& leaving = *contexts.unit().CreateEntity();
    leaving.AddOrder(contexts.inventory().CreateEntity());  // no seat
    CommandEntity& first = Give(waiting);
    CommandEntity& second = Give(leaving);
    // Both requests are handled in the same run. The first guest lacks an order and the second a
    // seat, and either gap alone is enough to refuse.
    Run(give_);
    EXPECT_FALSE(first.isSuccess());
    EXPECT_FALSE(second.isSuccess());
    EXPECT_FALSE(waiting.isOrderComplete());
    EXPECT_FALSE(leaving.isOrderComplete());
}

TEST_F(OrderCommandsTest, CollectingPaysTheRevenueInTheSoftCurrencyAndEmptiesIt) {
    PlacementEntity& hall = Build("placement.hall");
    hall.AddRevenue(CurrencyNumber(250));
    CommandEntity& command = Collect(hall);
    Run(collect_);
    EXPECT_TRUE(command.isSuccess());
    EXPECT_EQ(Gained("item.gold"), 250);
    // The component is removed, not set to zero. The later request then finds nothing to collect,
    // and the total stays 250 instead of 500.
    EXPECT_FALSE(hall.hasRevenue());

    CommandEntity& later = Collect(hall);
    Run(collect_);
    EXPECT_FALSE(later.isSuccess());
    EXPECT_EQ(Gained("item.gold"), 250);
}

// Two taps on the bubble in one frame credit the revenue once.
TEST_F(OrderCommandsTest, TwoRequestsInOneFrameCreditTheRevenueOnce) {
    PlacementEntity& hall = Build("placement.hall");
    hall.AddRevenue(CurrencyNumber(250));
    CommandEntity& first = Collect(hall);
    CommandEntity& second = Collect(hall);
    Run(collect_);
    EXPECT_TRUE(first.isSuccess());
    EXPECT_FALSE(second.isSuccess());
    EXPECT_EQ(Gained("item.gold"), 250);
}

// A guest's order holds its item off the menu; when the order goes without being eaten, the
// item must come back, or it would sit in its storage unordered for good.
class OrderReleaseTest : public ServiceTest {
protected:
    // Members initialise in declaration order, so hall_ must stay declared before guest_, whose
    // initialiser uses it. The body runs last, once item_ and both systems exist.
    OrderReleaseTest() : hall_(Build("placement.hall")), guest_(Guest(hall_)) {
        item_.isReadyToOrder(false);
        guest_.AddOrder(&item_);
    }

    PlacementEntity& hall_;
    UnitEntity& guest_;
    InventoryEntity& item_ = *contexts.inventory().CreateEntity();
    Core::Systems::Unit::CleanupNewPlacementUnitSystem newPlacement_{contexts};
    Core::Systems::Unit::DestroyUnitSystem destroy_{contexts};
};

TEST_F(OrderReleaseTest, AGuestSeatedElsewhereGivesItsItemBack) {
    // A worker carrying the order points at the same item; its own new post frees nothing.
    UnitEntity& waiter = Character(Card("item.card.cook"));
    waiter.AddOrder(&item_);
    hall_.AddWorker(&waiter);
    Run(newPlacement_);
    EXPECT_FALSE(item_.isReadyToOrder());
    EXPECT_TRUE(guest_.hasOrder());

    // The guest leaves its old hall before it joins the second one. The change of placement drops
    // the order and frees the item.
    hall_.RemoveGuest(&guest_);
    Build("placement.hall", "point.second").AddGuest(&guest_);
    Run(newPlacement_);
    EXPECT_FALSE(guest_.hasOrder());
    EXPECT_TRUE(item_.isReadyToOrder());
}

TEST_F(OrderReleaseTest, AGuestThatGoesWithAPendingOrderGivesItsItemBack) {
    InventoryEntity& eaten = *contexts.inventory().CreateEntity();
    eaten.isDestroyed(true);
    // Keeps the seated guest and raises the capacity to 2, which makes room for the second one.
    hall_.ReplaceGuests(hall_.guests()->Units, 2);
    UnitEntity& served = Guest(hall_);
    served.AddOrder(&eaten);

    guest_.isDestroyed(true);
    served.isDestroyed(true);
    // The item is released in the system's Cleanup step, so the test calls that directly instead
    // of going through Run.
    destroy_.Cleanup();
    EXPECT_TRUE(item_.isReadyToOrder());
    EXPECT_FALSE(eaten.isReadyToOrder());  // already eaten: never offered again
}

}  // namespace
}  // namespace tavern::testing
