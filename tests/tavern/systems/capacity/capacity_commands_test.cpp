/*
 * Checks that buying seats, worker slots, a seating rank or an item-making rank changes a
 * placement and the wallet together, or changes neither. The tests build a placement, fill the
 * wallet, put the request on a command entity and run one system over it, then read the result
 * from the placement, the balance and, where the command reports it, the success flag. Wallet,
 * player rank and capacity have to be in place before the run, because the system judges the
 * command while it runs. A successful purchase also leaves the price of the following one on the
 * placement, so later steps depend on earlier ones.
 */
#include <cmath>

#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tavern/systems/capacity/upgrade_guests_capacity_system.hpp"
#include "tavern/systems/capacity/upgrade_guests_rank_system.hpp"
#include "tavern/systems/capacity/upgrade_items_making_capacity_system.hpp"
#include "tavern/systems/capacity/upgrade_workers_capacity_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Systems::Command::UpgradeGuestsCapacitySystem;
using Core::Systems::Command::UpgradeGuestsRankSystem;
using Core::Systems::Command::UpgradeItemsMakingCapacitySystem;
using Core::Systems::Command::UpgradeWorkersCapacitySystem;

class SeatsTest : public ServiceTest {
protected:
    UpgradeGuestsCapacitySystem seats_{contexts};
    UpgradeWorkersCapacitySystem slots_{contexts};
};

TEST_F(SeatsTest, BuysSeatsUpToTheLimitEachDearerByTheMultiplier) {
    PlacementEntity& hall = Build("placement.hall");  // limit 4, seat price 150
    // Three seats of four leave exactly one purchase before the limit. The seat price is then set
    // by hand to 100, so the next price can be followed: 100 x 1.5 = 150.
    hall.ReplaceGuests({}, 3);
    hall.ReplaceGuestsCapacityPrice(PriceInfo{CurrencyNumber(100), &item("item.gold")});
    Wallet("item.gold", 1000);

    CommandEntity& last = Command();
    last.AddUpgradeGuestsCapacity(&hall);
    Run(seats_);
    EXPECT_TRUE(last.isSuccess());
    EXPECT_EQ(hall.guests()->Capacity, 4);
    EXPECT_EQ(hall.guestsCapacityPrice()->Price.Amount.Value(), 150);
    EXPECT_EQ(Balance("item.gold"), 900);

    CommandEntity& beyond = Command();
    beyond.AddUpgradeGuestsCapacity(&hall);
    Run(seats_);
    // 900 gold would cover the price of 150, so it is the limit of four seats that refuses this
    // one.
    EXPECT_FALSE(beyond.isSuccess());
    EXPECT_EQ(hall.guests()->Capacity, 4);
    EXPECT_EQ(Balance("item.gold"), 900);
}

TEST_F(SeatsTest, WorkerSlotsCostTheSameEveryTime) {
    PlacementEntity& hall = Build("placement.hall");  // 2 slots of 3, price 100
    Wallet("item.gold", 100);

    CommandEntity& first = Command();
    first.AddUpgradeWorkersCapacity(&hall);
    Run(slots_);
    EXPECT_TRUE(first.isSuccess());
    EXPECT_EQ(hall.workers()->Capacity, 3);
    EXPECT_EQ(hall.workersCapacityPrice()->Price.Amount.Value(), 100);
    EXPECT_EQ(Balance("item.gold"), 0);

    // Refilled well above the price of 100, so that the refusal comes from the slot limit and
    // cannot be put down to an empty wallet.
    Wallet("item.gold", 500);
    CommandEntity& beyond = Command();
    beyond.AddUpgradeWorkersCapacity(&hall);
    Run(slots_);
    EXPECT_FALSE(beyond.isSuccess());
    EXPECT_EQ(hall.workers()->Capacity, 3);
}

// Two purchases in one frame from a balance that pays for one: the second is judged after the
// first has paid.
TEST_F(SeatsTest, OneFramesPurchasesNeverOverdrawTheWallet) {
    PlacementEntity& hall = Build("placement.hall");
    // Exactly the price of one seat. Both commands exist before the single run, so they are
    // handled in the same batch; the first leaves 0 gold for the second.
    Wallet("item.gold", 150);
    CommandEntity& first = Command();
    first.AddUpgradeGuestsCapacity(&hall);
    CommandEntity& second = Command();
    second.AddUpgradeGuestsCapacity(&hall);
    Run(seats_);
    EXPECT_TRUE(first.isSuccess());
    EXPECT_FALSE(second.isSuccess());
    // A newly built hall has one seat, so 2 means that one purchase took effect.
    EXPECT_EQ(hall.guests()->Capacity, 2);
    EXPECT_EQ(Balance("item.gold"), 0);
}

class GuestsRankTest : public ServiceTest {
protected:
    // A hall with every seat bought (4 of 4) and the rebuild price 20 gold for player rank 2.
    PlacementEntity& FullHall() {
        PlacementEntity& hall = Build("placement.hall");
        hall.ReplaceGuests({}, 4);
        return hall;
    }
    // Sends one rebuild command and checks its outcome on the spot; a test that wants a refusal
    // passes false for `expected`. The hall, player rank and wallet must be ready before the call.
    void Rebuild(PlacementEntity& hall, bool expected = true) {
        CommandEntity& command = Command();
        command.AddUpgradeGuestsRank(&hall);
        Run(system_);
        EXPECT_EQ(command.isSuccess(), expected);
    }
    // Takes the base price from the same formula helper that works on the hall's point and asset,
    // so the tests can state later prices as a factor of it. The hall must have an owner point and
    // an asset, since both are dereferenced.
    double BaseSeatPrice(const PlacementEntity& hall) {
        return Core::Components::Placement::ContextExtensions::GetBaseGuestsCapacityGradePrice(
                   contexts.placement(), *hall.ownerPoint()->Value, *hall.asset()->Value)
            .Amount.Value();
    }

    UpgradeGuestsRankSystem system_{contexts};
};

TEST_F(GuestsRankTest, RebuildsTheSeatingAtTheNextRank) {
    PlacementEntity& hall = FullHall();
    player().ReplaceRank(2);
    Wallet("item.gold", 30);
    Rebuild(hall);

    EXPECT_EQ(hall.guestsRank()->Value, 2);
    EXPECT_EQ(hall.guests()->Capacity, 1);
    // The price for the following rebuild is already in place: 25 gold at player rank 5, where
    // this one took 20 gold at player rank 2.
    EXPECT_EQ(hall.guestsRankPrice()->Amount.Value(), 25);
    EXPECT_EQ(hall.guestsRankPrice()->Currency, &item("item.gold"));
    EXPECT_EQ(hall.guestsRankPrice()->PlayerRank, 5);
    // No scale before: 4, not 1 + 4.
    EXPECT_EQ(hall.revenueScale()->Value.Value(), 4);
    // The base seat price is the hall's grade price 100 x its multiplier 1.5.
    ASSERT_EQ(BaseSeatPrice(hall), 150);
    // One rank passed gives one factor of ten: 10 x 150 = 1500.
    EXPECT_EQ(hall.guestsCapacityPrice()->Price.Amount.Value(), 10 * BaseSeatPrice(hall));
    EXPECT_EQ(Balance("item.gold"), 10);
}

TEST_F(GuestsRankTest, SeatsAfterLaterRanksAreTenTimesDearerPerRankPassed) {
    PlacementEntity& hall = FullHall();
    // Only the rank is moved. The rebuild price is a separate component and still asks 20 gold and
    // player rank 2, which is why the values below are enough.
    hall.ReplaceGuestsRank(3);
    hall.AddRevenueScale(CurrencyNumber(2));
    player().ReplaceRank(2);
    Wallet("item.gold", 20);
    Rebuild(hall);
    EXPECT_EQ(hall.guestsRank()->Value, 4);
    // Reaching rank 4 means three ranks passed, so 10 x 10 x 10 x 150 = 150000.
    EXPECT_EQ(hall.guestsCapacityPrice()->Price.Amount.Value(), 1000 * BaseSeatPrice(hall));
    // A scale that is already there is added to: 2 + 4 = 6.
    EXPECT_EQ(hall.revenueScale()->Value.Value(), 6);
}

TEST_F(GuestsRankTest, OnlyTheGuestOnSeatZeroStays) {
    PlacementEntity& hall = FullHall();
    UnitEntity* guests[4];
    for (UnitEntity*& guest : guests) {
        guest = &Guest(hall);
    }
    // This guest is listed in the hall but is given no seat index here, so the rebuild must also
    // handle a guest whose seat is unknown.
    UnitEntity& unseated = *contexts.unit().CreateEntity();
    unseated.isGuest(true);
    // The set is copied, extended and put back whole, because ReplaceGuests sets the units and the
    // capacity together; the 4 repeats the current capacity.
    auto units = hall.guests()->Units;
    units.insert(&unseated);
    hall.ReplaceGuests(std::move(units), 4);
    player().ReplaceRank(2);
    Wallet("item.gold", 20);

    Rebuild(hall);
    // The checks below rest on the first guest having seat 0, so the test stops here if that does
    // not hold.
    ASSERT_EQ(guests[0]->placementIndex()->Value, 0);
    EXPECT_EQ(hall.guests()->Units.size(), 1U);
    EXPECT_TRUE(hall.guests()->Units.contains(guests[0]));
    EXPECT_EQ(guests[0]->placement()->Target, &hall);
    for (UnitEntity* removed : {guests[1], guests[2], guests[3], &unseated}) {
        EXPECT_FALSE(removed->hasPlacement());
    }
}

TEST_F(GuestsRankTest, RefusedBelowThePlayerRankTheSeatLimitOrThePrice) {
    struct Case {
        const char* label;
        int playerRank;
        int seats;
        double gold;
        bool rebuilt;
    };
    // The first row just meets all three conditions. Each later row lowers a single value by one,
    // so its refusal has one possible cause.
    for (const Case& c : {Case{"at the player rank", 2, 4, 20, true},
                          Case{"one player rank below", 1, 4, 20, false},
                          Case{"seats not all bought", 2, 3, 20, false},
                          Case{"balance below the price", 2, 4, 19, false}}) {
        SCOPED_TRACE(c.label);
        // Every round starts with a new hall at rank 1, since the hall of the round before is
        // destroyed at the end of the loop body.
        PlacementEntity& hall = Build("placement.hall", "point.second");
        hall.ReplaceGuests({}, c.seats);
        player().ReplaceRank(c.playerRank);
        Wallet("item.gold", c.gold);
        Rebuild(hall, c.rebuilt);
        EXPECT_EQ(hall.guestsRank()->Value, c.rebuilt ? 2 : 1);
        hall.Destroy();
    }
}

class ItemMakingRankTest : public ServiceTest {
protected:
    bool Upgrade(PlacementEntity& kitchen) {
        CommandEntity& command = Command();
        command.AddUpgradeItemsMakingCapacity(&kitchen);
        // Read before the run, because the rank is the only sign of success: the command's own
        // flag stays false either way.
        const int before = kitchen.itemMakingRank()->Value;
        Run(system_);
        EXPECT_FALSE(command.isSuccess());  // this command never reports success
        // True only for a rise of exactly one rank, so a jump of two would count as a failure.
        return kitchen.itemMakingRank()->Value == before + 1;
    }

    UpgradeItemsMakingCapacitySystem system_{contexts};
};

// Rank prices P0 = 70 gold, P1 = 90 gold, P2 = 120 gems; the first upgrade costs the initial
// 50 gold. Each upgrade is paid with the price in place and leaves the next one.
TEST_F(ItemMakingRankTest, EachUpgradeIsPaidWithThePriceInPlaceAndLeavesTheNext) {
    PlacementEntity& kitchen = Build("placement.kitchen");
    struct Step {
        double paidGold;
        double paidGems;
        double nextAmount;
        const char* nextCurrency;
    };
    // The last rank price is used again once the list runs out: the upgrade from rank 3 leaves P2
    // = 120 gems, and those from ranks 4 and 5 pay it and leave it in place.
    const Step steps[] = {{50, 0, 70, "item.gold"},     // from rank 1
                          {70, 0, 90, "item.gold"},     // from rank 2
                          {90, 0, 120, "item.gems"},    // from rank 3
                          {0, 120, 120, "item.gems"},   // from rank 4
                          {0, 120, 120, "item.gems"}};  // from rank 5
    int rank = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(rank);
        // Both balances are reset at each step, so the checks below see one payment instead of a
        // running total.
        Wallet("item.gold", 1000);
        Wallet("item.gems", 1000);
        ASSERT_TRUE(Upgrade(kitchen));
        ++rank;
        EXPECT_EQ(kitchen.itemMakingRank()->Value, rank);
        EXPECT_EQ(Balance("item.gold"), 1000 - step.paidGold);
        EXPECT_EQ(Balance("item.gems"), 1000 - step.paidGems);
        EXPECT_EQ(kitchen.itemMakingRankPrice()->Amount.Value(), step.nextAmount);
        EXPECT_EQ(kitchen.itemMakingRankPrice()->Currency, &item(step.nextCurrency));
        EXPECT_EQ(kitchen.itemMakingRankPrice()->PlayerRank, 0);
    }
    // Rank 6 is the highest.
    EXPECT_FALSE(Upgrade(kitchen));
    // What the last paid step left, 1000 - 120. The wallet was not refilled since, so the refused
    // upgrade took nothing.
    EXPECT_EQ(Balance("item.gems"), 880);
}

TEST_F(ItemMakingRankTest, ThePriceNeedsThePlayersBalanceNotItsRank) {
    PlacementEntity& kitchen = Build("placement.kitchen");
    // The price names player rank 9, yet 50 gold alone buys the upgrade below and 49 does not: the
    // rank in the price plays no part in this command.
    kitchen.ReplaceItemMakingRankPrice(CurrencyNumber(50), &item("item.gold"), 9);
    Wallet("item.gold", 49);
    EXPECT_FALSE(Upgrade(kitchen));
    Wallet("item.gold", 50);
    EXPECT_TRUE(Upgrade(kitchen));
}

}  // namespace
}  // namespace tavern::testing
