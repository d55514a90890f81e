/*
 * Covers three systems that turn progress into something else: a reviews balance into player rank,
 * placement ranks into reviews, and the number of servable placements into service worker slots.
 * Tests set a wallet, a rank or a number of placements, run one system by hand and compare the
 * player's state or the amount gained. Price and last price move together with the player's rank,
 * as the next threshold and the one passed last. The reviews system also remembers which rank it
 * has dealt with, so the order of runs and rank changes decides what is earned.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/engine/asset_type_registry.hpp"
#include "tavern/systems/core_system_asset_types.hpp"
#include "tavern/systems/rank/give_rate_from_placement_rank_system.hpp"
#include "tavern/systems/rank/update_player_rank_system.hpp"
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"
#include "tests/tavern/systems/service_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Systems::Player::GiveRateFromPlacementRankSystem;
using Core::Systems::Player::UpdateServiceWorkersCapacitySystem;

class PlayerRankTest : public ServiceTest {
protected:
    Core::Systems::Player::UpdatePlayerRankSystem system_{contexts, config()};
};

// Rank progression 50, player upgrade base 1.5, price 100 at rank 1, reviews 400.
TEST_F(PlayerRankTest, EveryPriceTheReviewsReachIsARank) {
    InventoryEntity& reviews = Wallet("item.reviews", 400);
    Run(system_);
    // The thresholds are 100, 200, 350 and 550. A balance of 400 reaches three of them, so a
    // single run lifts the rank from 1 to 4, with 350 as the last price passed and 550 as the
    // next.
    EXPECT_EQ(player().rank()->Value, 4);
    EXPECT_EQ(player().price()->Amount.Value(), 550);
    EXPECT_EQ(player().price()->Currency, &item("item.reviews"));
    EXPECT_EQ(player().lastPrice()->Amount.Value(), 350);
    EXPECT_EQ(reviews.currency()->Value.Value(), 400);  // reviews are never spent
}

TEST_F(PlayerRankTest, AReviewsTotalEqualToThePriceIsEnough) {
    Wallet("item.reviews", 100);
    Run(system_);
    EXPECT_EQ(player().rank()->Value, 2);
    EXPECT_EQ(player().price()->Amount.Value(), 200);
    EXPECT_EQ(player().lastPrice()->Amount.Value(), 100);

    // One short of the next price of 200, so the rank stays at 2.
    Wallet("item.reviews", 199);
    Run(system_);
    EXPECT_EQ(player().rank()->Value, 2);
}

TEST_F(PlayerRankTest, OtherCurrenciesNeverRaiseTheRank) {
    Wallet("item.gold", 1e6);
    Run(system_);
    EXPECT_EQ(player().rank()->Value, 1);
    EXPECT_EQ(player().price()->Amount.Value(), 100);
}

// However many reviews, the climb ends: an infinite total drives the growing price to
// infinity, where it stops growing.
TEST_F(PlayerRankTest, AnInfiniteReviewsTotalEndsTheClimb) {
    Wallet("item.reviews", std::numeric_limits<double>::infinity());
    Run(system_);
    // Comparing balance and price cannot end this climb by itself, since infinity >= infinity
    // holds. The finite last price shows that the infinite one is not counted as passed.
    EXPECT_TRUE(std::isinf(player().price()->Amount.Value()));
    EXPECT_TRUE(std::isfinite(player().lastPrice()->Amount.Value()));
    EXPECT_GT(player().rank()->Value, 1000);
}

// A price that only grows by the progression step (growth factor 1) grows too slowly to ever
// reach infinity; the climb stops at the highest rank, and a huge balance still reaches
// exactly the rank that counting one threshold at a time gives.
class LinearPlayerRankTest : public ServiceTest {
protected:
    LinearPlayerRankTest() {
        Load(R"({"type": "CoreConfig", "id": "config.linear", "fields": {
                 "_startPlayerRankPrice": {"Amount": 100, "Currency": "item.reviews"},
                 "_rankProgression": 50, "_playerUpgradeExpBase": 1}})");
        // The config has to be loaded before the system can be built from it, which is why the
        // system is held by pointer and created here.
        system_ = std::make_unique<Core::Systems::Player::UpdatePlayerRankSystem>(
            contexts, Get<Core::Scriptables::CoreConfig>("config.linear"));
    }

    std::unique_ptr<Core::Systems::Player::UpdatePlayerRankSystem> system_;
};

TEST_F(LinearPlayerRankTest, AHugeBalancePassesEveryThresholdItCovers) {
    for (const double reviews : {2e5, 1e12}) {
        SCOPED_TRACE(reviews);
        // Counts the thresholds one at a time as a reference. For 2e5 the last one passed is
        // 195850 at rank 88, which leaves rank 89 and a next price of 200300. For 1e12 the count
        // ends at rank 200000.
        double price = 100;
        double last = 0;
        std::int32_t rank = 1;
        while (reviews >= price) {
            last = price;
            // The step uses the rank before it is raised: leaving rank 1 adds 50 x 2 = 100, so the
            // price goes from 100 to 200.
            price += 50.0 * (rank + 1);
            ++rank;
        }
        // Both balances use the same player, so rank and prices go back to the start that the
        // count above assumes.
        player().ReplacePrice(CurrencyNumber(100), &item("item.reviews"));
        player().ReplaceLastPrice(CurrencyNumber(0));
        player().ReplaceRank(1);
        Wallet("item.reviews", reviews);
        Run(*system_);
        EXPECT_EQ(player().rank()->Value, rank);
        EXPECT_EQ(player().price()->Amount.Value(), price);
        EXPECT_EQ(player().lastPrice()->Amount.Value(), last);
    }
}

TEST_F(LinearPlayerRankTest, AnInfiniteReviewsTotalStopsAtTheHighestRank) {
    Wallet("item.reviews", std::numeric_limits<double>::infinity());
    Run(*system_);
    // The price is still finite at this point, so it is the range of the 32-bit rank that ends the
    // climb; one more step would overflow it.
    EXPECT_EQ(player().rank()->Value, std::numeric_limits<std::int32_t>::max());
    EXPECT_GT(player().price()->Amount.Value(), player().lastPrice()->Amount.Value());
}

class PlacementRankReviewsTest : public ServiceTest {
protected:
    PlacementRankReviewsTest() {
        // Member initialisers run before this body, so system_ already exists when the hall is
        // built.
        hall_ = &Build("placement.hall");
        Run(system_);  // a new placement's first rank earns nothing
    }

    PlacementEntity* hall_ = nullptr;
    GiveRateFromPlacementRankSystem system_{contexts, currencies()};
};

TEST_F(PlacementRankReviewsTest, ReachingARankGivesTenReviewsPerRank) {
    EXPECT_EQ(Gained("item.reviews"), 0);
    hall_->ReplaceRank(2);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 20);
    hall_->ReplaceRank(3);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 50);  // 20 + 30
    EXPECT_EQ(GiveRateFromPlacementRankSystem::ValueFromRank(5), 50);
}

TEST_F(PlacementRankReviewsTest, ARankIsPaidOnce) {
    hall_->ReplaceRank(2);
    Run(system_);
    hall_->ReplaceRank(2);  // replaced, not raised
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 20);
}

// The save rebuilds a placement with its rank; that rank was paid for before the save.
TEST_F(PlacementRankReviewsTest, ARebuiltPlacementsSavedRankEarnsNothing) {
    PlacementEntity& loaded = *contexts.placement().CreateEntity();
    loaded.AddAsset(&placementData("placement.hall"));
    loaded.AddRank(4);
    // The first run takes rank 4 as settled. Moving on to rank 5 then earns 10 x 5 = 50 and
    // nothing for the ranks below it.
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 0);

    loaded.ReplaceRank(5);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 50);
}

// An entity object comes back for the next placement; what the old one was paid for is gone.
TEST_F(PlacementRankReviewsTest, ADestroyedPlacementTakesItsPaidRankAlong) {
    // The jump from rank 1 to rank 3 earns 30 for the rank reached; rank 2 is not paid on the way.
    hall_->ReplaceRank(3);
    Run(system_);
    hall_->Destroy();
    PlacementEntity& next = Build("placement.hall");
    Run(system_);
    // If the old hall's rank 3 were still remembered, rank 2 would count as paid and earn nothing.
    next.ReplaceRank(2);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 30 + 20);
}

class ServiceWorkersCapacityTest : public ServiceTest {
protected:
    ServiceWorkersCapacityTest() {
        // The asset type must be registered before Load can turn the JSON into a system.
        Core::Systems::RegisterCoreSystemAssetTypes(engine->assetTypes());
        Load(R"({"type": "UpdateServiceWorkersCapacitySystem", "id": "system.service",
                 "fields": {"_placementsPerWorker": 3}})");
    }
    void SetUp() override {
        // GoogleTest calls SetUp after the constructor, when the asset is loaded. The test works
        // on its own instance made from that asset, and Construct must hand it the contexts before
        // the first Run.
        system_ = std::make_unique<UpdateServiceWorkersCapacitySystem>(
            Get<UpdateServiceWorkersCapacitySystem>("system.service"));
        system_->Construct(contexts);
    }
    PlacementEntity& Servable() {
        PlacementEntity& placement = *contexts.placement().CreateEntity();
        placement.isServable(true);
        return placement;
    }

    std::unique_ptr<UpdateServiceWorkersCapacitySystem> system_;
};

TEST_F(ServiceWorkersCapacityTest, OneMoreServiceWorkerPerThreeServablePlacements) {
    UnitEntity& worker = *contexts.unit().CreateEntity();
    auto units = player().serviceWorkers()->Units;
    units.insert(&worker);
    // Puts the extended set back with a capacity of 1. The system may change the capacity but has
    // to keep the units.
    player().ReplaceServiceWorkers(std::move(units), 1);
    // One slot plus one for every full three placements, in whole-number division: 1 + 2 / 3 = 1,
    // 1 + 3 / 3 = 2 and 1 + 9 / 3 = 4.
    const int expected[] = {1, 1, 2, 2, 2, 3, 3, 3, 4};
    for (int count = 1; count <= 9; ++count) {
        Servable();
        Run(*system_);
        EXPECT_EQ(player().serviceWorkers()->Capacity, expected[count - 1]) << count;
    }
    EXPECT_TRUE(player().serviceWorkers()->Units.contains(&worker));
}

TEST(ServiceWorkersCapacityRule, ASettingOfZeroKeepsOneSlot) {
    EXPECT_EQ(UpdateServiceWorkersCapacitySystem::CapacityFor(0, 3), 1);
    EXPECT_EQ(UpdateServiceWorkersCapacitySystem::CapacityFor(8, 3), 3);
    // Zero placements per worker cannot be used as a divisor, so the result falls back to the one
    // basic slot.
    EXPECT_EQ(UpdateServiceWorkersCapacitySystem::CapacityFor(8, 0), 1);
}

}  // namespace
}  // namespace tavern::testing
