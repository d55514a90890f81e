/*
 * Settles what units have earned: guests' reviews, workers' rewards and revenue that workers
 * collect from a placement. A test attaches a request component to a unit, runs the matching
 * system once and checks the wallets through Gained or the currency component. The fixture puts a
 * cook and a maid to work in the same hall, so their collect requests draw on one shared revenue.
 */
#include "tavern/systems/rewards/process_rate_system.hpp"
#include "tavern/systems/rewards/process_take_revenue_system.hpp"
#include "tavern/systems/rewards/process_work_reward_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

class UnitRewardsTest : public ServiceTest {
protected:
    UnitRewardsTest() {
        hall_ = &Build("placement.hall");
        cook_ = &Character(Card("item.card.cook"));
        maid_ = &Character(Card("item.card.maid"));
        hall_->AddWorker(cook_);
        hall_->AddWorker(maid_);
    }

    PlacementEntity* hall_ = nullptr;
    UnitEntity* cook_ = nullptr;
    UnitEntity* maid_ = nullptr;
    Core::Systems::Unit::ProcessRateSystem rate_{contexts, currencies()};
    Core::Systems::Unit::ProcessWorkRewardSystem reward_{contexts, currencies()};
    Core::Systems::Unit::ProcessTakeRevenueSystem collect_{contexts, currencies()};
};

TEST_F(UnitRewardsTest, GuestsReviewsGoToThePlayersWalletInOneChange) {
    // Makes room for three guests, one for each value below.
    hall_->ReplaceGuests({}, 3);
    InventoryEntity& reviews = Wallet("item.reviews", 7);
    int changes = 0;
    auto subscription =
        contexts.inventory()
            .GetGroup(InventoryMatcher::Currency())
            .OnEntityUpdated.Subscribe(
                [&](auto&, InventoryEntity* entity, auto&&...) { changes += entity == &reviews; });
    for (double value : {2.0, 3.0, 5.0}) {
        Guest(*hall_).AddProcessRate(CurrencyNumber(value));
    }
    Run(rate_);
    // The handler refers to local variables, so it is detached before they go out of scope.
    subscription.Unsubscribe();
    // 7 + 2 + 3 + 5 = 17, written as one sum and not as three separate updates.
    EXPECT_EQ(reviews.currency()->Value.Value(), 17);
    EXPECT_EQ(changes, 1);
}

TEST_F(UnitRewardsTest, AWorkersRewardGoesToItsCardsOwner) {
    PlayerEntity& other = *contexts.player().CreateEntity();
    // The third argument makes another player the card's owner, and the reward of 4 has to follow
    // the card.
    UnitEntity& lent = Character(Card("item.card.page", 1, &other));
    cook_->AddProcessWorkReward(CurrencyNumber(6));
    lent.AddProcessWorkReward(CurrencyNumber(4));
    Run(reward_);
    EXPECT_EQ(Gained("item.coins"), 6);
    EXPECT_EQ(Gained("item.coins", &other), 4);
}

TEST_F(UnitRewardsTest, ARequestGoneBeforeTheRunIsSkipped) {
    cook_->AddProcessWorkReward(CurrencyNumber(6));
    // The request is taken back before the run, so the system has to look at what the unit holds
    // when it runs.
    cook_->RemoveProcessWorkReward();
    Run(reward_);
    EXPECT_EQ(Gained("item.coins"), 0);
}

TEST_F(UnitRewardsTest, AWorkerCollectsThePlacementsRevenueForItsOwner) {
    hall_->AddRevenue(CurrencyNumber(80));
    cook_->AddProcessTakeRevenue(CurrencyNumber(80));
    Run(collect_);
    EXPECT_EQ(Gained("item.gold"), 80);
    EXPECT_FALSE(hall_->hasRevenue());
}

// Both workers saw 80: the first is paid 80, the second finds nothing left.
TEST_F(UnitRewardsTest, TwoWorkersCollectingTheSameRevenueArePaidOnce) {
    hall_->AddRevenue(CurrencyNumber(80));
    cook_->AddProcessTakeRevenue(CurrencyNumber(80));
    maid_->AddProcessTakeRevenue(CurrencyNumber(80));
    Run(collect_);
    EXPECT_EQ(Gained("item.gold"), 80);
    EXPECT_FALSE(hall_->hasRevenue());
}

// The worker saw 80; a guest paid 30 more before the credit. The 30 stay at the placement.
TEST_F(UnitRewardsTest, APaymentAfterTheRequestStaysAtThePlacement) {
    hall_->AddRevenue(CurrencyNumber(80));
    cook_->AddProcessTakeRevenue(CurrencyNumber(80));
    hall_->ReplaceRevenue(CurrencyNumber(110));
    Run(collect_);
    EXPECT_EQ(Gained("item.gold"), 80);
    ASSERT_TRUE(hall_->hasRevenue());
    // 110 - 80 = 30: the requested amount is subtracted, and the component stays because something
    // is left.
    EXPECT_EQ(hall_->revenue()->Amount.Value(), 30);
}

TEST_F(UnitRewardsTest, NothingLeftToCollectPaysNothing) {
    // The hall has no revenue at all, so the 80 asked for must not be credited out of nothing.
    cook_->AddProcessTakeRevenue(CurrencyNumber(80));
    Run(collect_);
    EXPECT_EQ(Gained("item.gold"), 0);
    EXPECT_FALSE(hall_->hasRevenue());
}

}  // namespace
}  // namespace tavern::testing
