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

class PlacementRankReviewsTest : public ServiceTest {
protected:
    PlacementRankReviewsTest() {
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
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 0);

    loaded.ReplaceRank(5);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 50);
}

// An entity object comes back for the next placement; what the old one was paid for is gone.
TEST_F(PlacementRankReviewsTest, ADestroyedPlacementTakesItsPaidRankAlong) {
    hall_->ReplaceRank(3);
    Run(system_);
    hall_->Destroy();
    PlacementEntity& next = Build("placement.hall");
    Run(system_);
    next.ReplaceRank(2);
    Run(system_);
    EXPECT_EQ(Gained("item.reviews"), 30 + 20);
}

class ServiceWorkersCapacityTest : public ServiceTest {
protected:
    ServiceWorkersCapacityTest() {
        Core::Systems::RegisterCoreSystemAssetTypes(engine->assetTypes());
        Load(R"({"type": "UpdateServiceWorkersCapacitySystem", "id": "system.service",
                 "fields": {"_placementsPerWorker": 3}})");
    }
    void SetUp() override {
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
    player().ReplaceServiceWorkers(std::move(units), 1);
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
    EXPECT_EQ(UpdateServiceWorkersCapacitySystem::CapacityFor(8, 0), 1);
}

}  // namespace
}  // namespace tavern::testing
