/*
 * Checks what a placement entity earns and what its first grade step costs. Tests build a
 * placement with a level and rank, then add a scale, workers or an owner point, and compare the
 * result with a hand-worked sum. The main curve adds up level terms and rank blocks, multiplies
 * them by the scale and then adds the workers unscaled. Service workers of the local player join
 * in for servable placements, and an alternative curve is tested apart.
 */
#include <optional>

#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

// B = 10, L = 10 (placement.bar).
struct RevenueCase {
    const char* label;
    int level;
    int rank;
    // Empty means that the entity gets no RevenueScale component at all, which must price the same
    // as a scale of 1.
    std::optional<double> scale;
    int workersAtLevel5;  // workers at level 5, rank 1: 5 each by the worker curve
    double revenue;
};

void PrintTo(const RevenueCase& c, std::ostream* os) {
    *os << c.label;
}

class PlacementRevenueTest : public FormulaTest,
                             public ::testing::WithParamInterface<RevenueCase> {};

TEST_P(PlacementRevenueTest, RevenueCurve) {
    const RevenueCase& c = GetParam();
    PlacementEntity& placement = NewPlacement(bar(), c.level, c.rank);
    if (c.scale) {
        placement.AddRevenueScale(CurrencyNumber(*c.scale));
    }
    // Starts the component with an empty set of workers, which the loop then fills through
    // AddWorker.
    placement.AddWorkers({}, 5);
    for (int i = 0; i < c.workersAtLevel5; ++i) {
        placement.AddWorker(&NewUnit(5, 1));
    }
    // The first call is told the level and rank, the second reads them from the entity. Both were
    // set from the same case, so the results must agree.
    EXPECT_DOUBLE_EQ(placement.GetRevenueByLevelV2(contexts(), c.level, c.rank).Value(), c.revenue);
    EXPECT_DOUBLE_EQ(placement.GetBaseRevenue(contexts()).Value(), c.revenue);
}

// Level 15 at rank 2 gives 10 x 15 = 150 plus a block of 100, so 250. A scale of 2 makes that 500,
// and one worker adds 5 afterwards, giving 505; scaling the worker too would give 510.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlacementRevenueTest,
    ::testing::Values(RevenueCase{"Level5Rank1", 5, 1, std::nullopt, 0, 50},
                      RevenueCase{"Level15Rank2", 15, 2, std::nullopt, 0, 250},
                      RevenueCase{"Level20Rank3", 20, 3, std::nullopt, 0, 600},
                      RevenueCase{"Level9Rank1", 9, 1, std::nullopt, 0, 90},
                      RevenueCase{"ScaleOfOneChangesNothing", 15, 2, 1.0, 0, 250},
                      RevenueCase{"ScaleDoublesTheLevelTerms", 5, 1, 2.0, 0, 100},
                      RevenueCase{"ScaleDoublesTheRankBlock", 15, 2, 2.0, 0, 500},
                      RevenueCase{"WorkersAddTheirCurve", 5, 1, std::nullopt, 2, 60},
                      RevenueCase{"ScaleLeavesTheWorkersAlone", 15, 2, 2.0, 1, 505}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FormulaTest, RevenueBonusAddsToTheWorkerCurve) {
    PlacementEntity& placement = NewPlacement(bar(), 5, 1);
    placement.AddWorkers({}, 2);
    UnitEntity& worker = NewUnit(5, 1);
    worker.AddRevenueBonus(0.5f);
    placement.AddWorker(&worker);
    // The bonus is an amount added to the worker's 5, not a factor: 50 + 5 + 0.5 = 55.5.
    EXPECT_DOUBLE_EQ(placement.GetBaseRevenue(contexts()).Value(), 50 + 5 + 0.5);
}

TEST_F(FormulaTest, ServiceWorkersCountOnlyForServablePlacements) {
    PlayerEntity& player = *contexts().player().CreateEntity();
    // The service workers are found through the local player, so this flag has to be set for them
    // to count.
    player.isLocal(true);
    ecs::OrderedSet<UnitEntity*> service;
    service.insert(&NewUnit(12, 1));  // 10 x 1.1^3 = 13.31
    player.AddServiceWorkers(service, 1);

    PlacementEntity& plain = NewPlacement(bar(), 5, 1);
    EXPECT_DOUBLE_EQ(plain.GetBaseRevenue(contexts()).Value(), 50);
    PlacementEntity& servable = NewPlacement(bar(), 5, 1);
    servable.isServable(true);
    servable.AddWorkers({}, 1);
    servable.AddWorker(&NewUnit(5, 1));
    // Adds the placement's own worker and the service worker to the 50, in all 68.31. The power of
    // 1.1 is not exact in binary, hence the tolerance.
    EXPECT_NEAR(servable.GetBaseRevenue(contexts()).Value(), 50 + 5 + 13.31, 1e-9);
}

// No player is created here. The lookup of service workers has to cope with that and add nothing,
// leaving the 50 of the level terms.
TEST_F(FormulaTest, ServablePlacementWithoutLocalPlayerPricesItsOwnWorkers) {
    PlacementEntity& servable = NewPlacement(bar(), 5, 1);
    servable.isServable(true);
    EXPECT_DOUBLE_EQ(servable.GetBaseRevenue(contexts()).Value(), 50);
}

TEST_F(FormulaTest, NextRevenueTakesTheRankOfTheLevel) {
    PlacementEntity& placement = NewPlacement(bar(), 5, 1);
    EXPECT_DOUBLE_EQ(placement.GetNextRevenue(contexts(), 9).Value(), 90);
    // Level L opens rank 2 and its doubled block.
    EXPECT_DOUBLE_EQ(placement.GetNextRevenue(contexts(), 10).Value(), 200);
    // The entity keeps rank 1, but level 21 belongs to rank 3: 210 for the levels plus 400 for the
    // rank blocks.
    EXPECT_DOUBLE_EQ(placement.GetNextRevenue(contexts(), 21).Value(), 610);
}

TEST_F(FormulaTest, NoLevelsPerRankKeepsRankOneAndPricesEveryLevel) {
    PlacementEntity& placement =
        NewPlacement(Get<PlacementScriptableEntity>("placement.flat"), 7, 1);
    EXPECT_DOUBLE_EQ(placement.GetNextRevenue(contexts(), 7).Value(), 35);
    EXPECT_DOUBLE_EQ(placement.GetBaseRevenue(contexts()).Value(), 35);
    // The cap is 0 x 1 = 0 although the placement is at level 7: unlike a card's cap, it is not
    // raised to the current level.
    EXPECT_EQ(placement.MaxLevel(), 0);
}

TEST_F(FormulaTest, AlternativeCurve) {
    PlacementEntity& placement = NewPlacement(bar(), 5, 1);
    // (r + r) x (W' + (level + 9) x s), W' = 1 without workers.
    EXPECT_DOUBLE_EQ(placement.GetRevenueByLevelV1(contexts(), 5, 1).Value(), 2 * (1 + 14));
    placement.AddRevenueScale(CurrencyNumber(2));
    placement.AddWorkers({}, 1);
    placement.AddWorker(&NewUnit(5, 1));
    // The rank passed in is 2, although the entity has rank 1, so the factor is 4. The worker's 5
    // replaces the 1 used without workers, and the scale doubles 14 to 28, giving 132.
    EXPECT_DOUBLE_EQ(placement.GetRevenueByLevelV1(contexts(), 5, 2).Value(), 4 * (5 + 28));
}

TEST_F(FormulaTest, LevelCapIsLevelsPerRankTimesRank) {
    EXPECT_EQ(NewPlacement(bar(), 1, 1).MaxLevel(), 10);
    // The cap follows the stored rank 3, not the rank 2 that level 12 would give.
    EXPECT_EQ(NewPlacement(bar(), 12, 3).MaxLevel(), 30);
}

TEST_F(FormulaTest, GradePriceComesFromThePointOnlyWhenItOverridesTheGrade) {
    PlacementEntity& placement = NewPlacement(bar(), 1, 1);
    // Without an owner point the price is the definition's own 100 gold.
    EXPECT_EQ(placement.BaseGradePrice(), (PriceInfo{CurrencyNumber(100), gold()}));
    placement.AddOwnerPoint(&point("point.grade"));
    EXPECT_EQ(placement.BaseGradePrice(), (PriceInfo{CurrencyNumber(30), gem()}));
    // The build price override plays no part in the step.
    placement.ReplaceOwnerPoint(&point("point.build"));
    // Differs from ContextExtensions::GetBaseGradePrice, which falls back to the point's build
    // price of 500 gem.
    EXPECT_EQ(placement.BaseGradePrice(), (PriceInfo{CurrencyNumber(100), gold()}));
    placement.ReplaceOwnerPoint(&point("point.both"));
    EXPECT_EQ(placement.BaseGradePrice(), (PriceInfo{CurrencyNumber(30), gem()}));
}

}  // namespace
}  // namespace tavern::testing
