/*
 * Checks how a placement takes in, numbers, swaps and releases its guests and workers. The fixture
 * builds an empty placement and starts counting component updates; the tests then make their calls
 * and compare the placement and index on each unit with the lists on the placement. The counter
 * shows whether a call touched the components at all, so a test with setup calls of its own sets
 * it back to zero before the call it measures. Guests take the lowest free seat within the
 * capacity, while workers are numbered as they join and may exceed it.
 */
#include <vector>

#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Counts how often the placement's Guests or Workers were replaced.
class SeatingTest : public FormulaTest {
protected:
    // Both components are added empty, so a capacity of 0 still leaves a component for the calls
    // to work on, unlike a placement that has none.
    PlacementEntity& Placement(int guestSeats, int workerSlots) {
        PlacementEntity& placement = NewPlacement(bar(), 1, 1);
        placement.AddGuests({}, guestSeats);
        placement.AddWorkers({}, workerSlots);
        // Subscribing after both components are added keeps this setup out of the count. The group
        // belongs to the whole placement context and the handler ignores which entity changed, so
        // an update on another placement in the group would count too.
        auto& group = contexts().placement().GetGroup(
            PlacementMatcher::AnyOf({PlacementMatcher::Guests(), PlacementMatcher::Workers()}));
        subscription_ =
            group.OnEntityUpdated.Subscribe([this](auto&, PlacementEntity*, int, ecs::IComponent*,
                                                   ecs::IComponent*) { ++updates_; });
        return placement;
    }

    // A seat passed here puts just the index on the unit. The guest belongs to no placement until
    // a test places it in a Guests set or calls AddGuest.
    UnitEntity& Guest(std::optional<int> seat = std::nullopt) {
        UnitEntity& unit = NewUnit();
        unit.isGuest(true);
        if (seat) {
            unit.AddPlacementIndex(*seat);
        }
        return unit;
    }

    // The Worker component is what marks the unit as a worker; the tests here read nothing from
    // its null value.
    UnitEntity& Worker() {
        UnitEntity& unit = NewUnit();
        unit.AddWorker(nullptr);
        return unit;
    }

    int updates_ = 0;
    ecs::Subscription subscription_;
};

struct SeatCase {
    const char* label;
    int capacity;
    // Seats already held, in the order the guests are inserted. Some cases list them unsorted to
    // show that the order has no effect on the seat chosen.
    std::vector<int> taken;
    int seat;
};

void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.label;
}

class GuestSeatTest : public SeatingTest, public ::testing::WithParamInterface<SeatCase> {};

// The new guest takes the smallest seat index that no seated guest holds.
TEST_P(GuestSeatTest, SmallestFreeSeat) {
    const SeatCase& c = GetParam();
    PlacementEntity& placement = Placement(c.capacity, 0);
    ecs::OrderedSet<UnitEntity*> seated;
    for (int seat : c.taken) {
        seated.insert(&Guest(seat));
    }
    // Writing the set directly bypasses AddGuest, which would hand out seats itself and could not
    // produce a gap such as {0, 2}.
    placement.ReplaceGuests(seated, c.capacity);
    // The replacement above is setup, so it must not count towards the single update expected from
    // AddGuest.
    updates_ = 0;

    UnitEntity& guest = Guest();
    placement.AddGuest(&guest);
    EXPECT_EQ(guest.placementIndex()->Value, c.seat);
    EXPECT_EQ(guest.placement()->Target, &placement);
    EXPECT_TRUE(placement.guests()->Units.contains(&guest));
    EXPECT_EQ(placement.guests()->Units.size(), c.taken.size() + 1);
    EXPECT_EQ(placement.guests()->Capacity, c.capacity);
    EXPECT_EQ(updates_, 1);
}

// With seats 0 and 2 taken, 0 is held and 1 is free, so the guest gets 1 and not the guest count,
// which is 2. With 0, 1 and 2 taken out of four, the result is 3, the highest index a capacity of
// 4 allows.
INSTANTIATE_TEST_SUITE_P(Seats, GuestSeatTest,
                         ::testing::Values(SeatCase{"EmptyPlacement", 4, {}, 0},
                                           SeatCase{"GapBetweenTakenSeats", 4, {0, 2}, 1},
                                           SeatCase{"AfterTheTakenSeats", 4, {1, 0}, 2},
                                           SeatCase{"LastSeat", 4, {2, 0, 1}, 3},
                                           SeatCase{"OnlyTheLastIsFree", 3, {1, 0}, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SeatingTest, SeatedGuestIsNotSeatedAgain) {
    PlacementEntity& placement = Placement(4, 0);
    UnitEntity& guest = Guest();
    placement.AddGuest(&guest);
    updates_ = 0;
    // Adding a guest who is already seated is a silent no-op: the seat stays 0, the set keeps one
    // entry and no update is raised for listeners.
    placement.AddGuest(&guest);
    EXPECT_EQ(guest.placementIndex()->Value, 0);
    EXPECT_EQ(placement.guests()->Units.size(), 1u);
    EXPECT_EQ(updates_, 0);
}

TEST_F(SeatingTest, FullPlacementRefusesAGuestBeforeAnythingChanges) {
    PlacementEntity& placement = Placement(2, 0);
    placement.AddGuest(&Guest());
    placement.AddGuest(&Guest());
    updates_ = 0;
    UnitEntity& late = Guest();
    // Capacity is checked before the unit or the set is written, so a refused guest carries
    // neither a placement nor an index and can still be seated elsewhere.
    EXPECT_THROW(placement.AddGuest(&late), std::logic_error);
    EXPECT_FALSE(late.hasPlacement());
    EXPECT_FALSE(late.hasPlacementIndex());
    EXPECT_EQ(placement.guests()->Units.size(), 2u);
    EXPECT_EQ(updates_, 0);
}

// Removal clears the placement link but leaves the index on a guest, whereas a worker loses both.
// The leftover index does not reserve the seat, so for a while two guests can carry index 0 with
// just one of them seated.
TEST_F(SeatingTest, RemovedGuestKeepsItsSeatIndexUntilThePresentationTakesIt) {
    PlacementEntity& placement = Placement(4, 0);
    UnitEntity& guest = Guest();
    placement.AddGuest(&guest);
    placement.RemoveUnit(&guest);
    EXPECT_FALSE(placement.guests()->Units.contains(&guest));
    EXPECT_FALSE(guest.hasPlacement());
    EXPECT_EQ(guest.placementIndex()->Value, 0);
    // Only seated guests hold seats.
    UnitEntity& next = Guest();
    placement.AddGuest(&next);
    EXPECT_EQ(next.placementIndex()->Value, 0);
}

TEST_F(SeatingTest, WorkersAreNumberedInTheOrderTheyJoin) {
    PlacementEntity& placement = Placement(0, 1);
    UnitEntity& first = Worker();
    UnitEntity& second = Worker();
    // AddUnit picks the list from the kind of unit, so a worker passed here ends up in Workers
    // just as it would through AddWorker.
    placement.AddUnit(&first);
    placement.AddUnit(&second);  // the capacity is the attach command's to check
    placement.AddWorker(&first);
    EXPECT_EQ(first.placementIndex()->Value, 0);
    EXPECT_EQ(second.placementIndex()->Value, 1);
    EXPECT_EQ(second.placement()->Target, &placement);
    EXPECT_THAT(placement.workers()->AsList(), ElementsAre(&first, &second));
    EXPECT_EQ(placement.workers()->Capacity, 1);
    // Three calls raise two updates, because the repeated add of the first worker changes nothing.
    EXPECT_EQ(updates_, 2);
}

TEST_F(SeatingTest, RemovedWorkerLosesItsIndexAndPlacement) {
    PlacementEntity& placement = Placement(0, 2);
    UnitEntity& worker = Worker();
    placement.AddWorker(&worker);
    placement.RemoveUnit(&worker);
    EXPECT_TRUE(placement.workers()->Units.empty());
    EXPECT_FALSE(worker.hasPlacement());
    EXPECT_FALSE(worker.hasPlacementIndex());
}

TEST_F(SeatingTest, ReplaceWorkerSwapsTheWorkerAtThePosition) {
    PlacementEntity& placement = Placement(0, 2);
    UnitEntity& first = Worker();
    UnitEntity& second = Worker();
    UnitEntity& third = Worker();
    placement.AddWorker(&first);
    placement.AddWorker(&second);
    placement.ReplaceWorker(&third, 0);
    // The newcomer goes to the end of the list although it takes over index 0. After a swap, list
    // order and placement index no longer agree, so one must not be used in place of the other.
    EXPECT_THAT(placement.workers()->AsList(), ElementsAre(&second, &third));
    EXPECT_FALSE(first.hasPlacement());
    // The newcomer takes the index the replaced worker freed.
    EXPECT_EQ(third.placementIndex()->Value, 0);

    updates_ = 0;
    // Two workers make 0 and 1 the valid positions, so 2 is the first one past the end. Both
    // refusals come before any change to the list.
    EXPECT_THROW(placement.ReplaceWorker(&first, 2), std::out_of_range);
    EXPECT_THROW(placement.ReplaceWorker(&first, -1), std::out_of_range);
    EXPECT_THAT(placement.workers()->AsList(), ElementsAre(&second, &third));
    EXPECT_EQ(updates_, 0);
}

TEST_F(SeatingTest, WorkerCallsDoNothingWithoutWorkers) {
    PlacementEntity& placement = NewPlacement(bar(), 1, 1);
    UnitEntity& worker = Worker();
    placement.AddWorker(&worker);
    // Position 3 would be out of range on a placement with workers, but without the Workers
    // component the call returns before any range check and does not throw.
    placement.ReplaceWorker(&worker, 3);
    placement.RemoveWorker(&worker);
    EXPECT_FALSE(placement.hasWorkers());
    EXPECT_FALSE(worker.hasPlacement());
    EXPECT_FALSE(worker.hasPlacementIndex());
}

TEST_F(SeatingTest, NullUnitIsRefused) {
    PlacementEntity& placement = Placement(2, 2);
    EXPECT_THROW(placement.AddUnit(nullptr), std::invalid_argument);
    EXPECT_THROW(placement.AddGuest(nullptr), std::invalid_argument);
    // The null check comes ahead of any write, so neither component is replaced.
    EXPECT_EQ(updates_, 0);
}

TEST_F(SeatingTest, UnitOfNeitherKindIsNotSeated) {
    PlacementEntity& placement = Placement(2, 2);
    // This unit has neither the guest flag nor a Worker component. AddUnit passes over it without
    // an exception, even though there is room for both kinds.
    UnitEntity& visitor = NewUnit();
    placement.AddUnit(&visitor);
    EXPECT_FALSE(visitor.hasPlacement());
    EXPECT_TRUE(placement.guests()->Units.empty());
    EXPECT_TRUE(placement.workers()->Units.empty());
}

}  // namespace
}  // namespace tavern::testing
