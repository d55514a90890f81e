/*
 * Checks three prices of a placement at a point: the next build, the first level step and the
 * first guests capacity step. The points and the bar definition come from the FormulaTest assets,
 * and each point id selects a different mix of overrides. The build price depends on the
 * placements that exist, so tests call Build between expectations.
 */
#include "model/contexts_extensions.hpp"
#include "tavern/formulas/placement_context_extensions.hpp"
#include "tests/tavern/formulas/formula_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Components::Placement::ContextExtensions;

// placement.bar: price 100 gold, PriceMultiplier 0.5.
class BuildPricesTest : public FormulaTest {
protected:
    PriceInfo BuildPrice(std::string_view pointId) {
        return ContextExtensions::GetNextBuildPrice(contexts().placement(), point(pointId), bar());
    }
    // Creates a real entity in the placement context, because the price is worked out from that
    // context and no count is passed in.
    void Build() {
        Core::Components::ContextsExtensions::CreateEntity(contexts().placement(), bar());
    }
};

TEST_F(BuildPricesTest, EachBuiltPlacementOfTheDefinitionRaisesTheNext) {
    // Each built bar adds 100 x 0.5 = 50, so the price runs 100, 150, 200. The rise is linear:
    // compounding would make the third 225.
    EXPECT_EQ(BuildPrice("point.plain"), (PriceInfo{CurrencyNumber(100), gold()}));
    Build();
    EXPECT_EQ(BuildPrice("point.plain"), (PriceInfo{CurrencyNumber(150), gold()}));
    Build();
    // The grade override of this point plays no part in the build price.
    EXPECT_EQ(BuildPrice("point.grade"), (PriceInfo{CurrencyNumber(200), gold()}));
    // Placements of other definitions do not count.
    Core::Components::ContextsExtensions::CreateEntity(
        contexts().placement(), Get<PlacementScriptableEntity>("placement.flat"));
    EXPECT_EQ(BuildPrice("point.plain"), (PriceInfo{CurrencyNumber(200), gold()}));
}

TEST_F(BuildPricesTest, PointBuildOverrideAlwaysCostsItsPrice) {
    EXPECT_EQ(BuildPrice("point.build"), (PriceInfo{CurrencyNumber(500), gem()}));
    Build();
    Build();
    EXPECT_EQ(BuildPrice("point.build"), (PriceInfo{CurrencyNumber(500), gem()}));
    EXPECT_EQ(BuildPrice("point.both"), (PriceInfo{CurrencyNumber(500), gem()}));
}

TEST_F(BuildPricesTest, FirstLevelPriceTakesTheGradeThenTheBuildOverride) {
    const auto grade = [&](std::string_view id) {
        return ContextExtensions::GetBaseGradePrice(contexts().placement(), point(id), bar());
    };
    EXPECT_EQ(grade("point.plain"), (PriceInfo{CurrencyNumber(100), gold()}));
    EXPECT_EQ(grade("point.grade"), (PriceInfo{CurrencyNumber(30), gem()}));
    EXPECT_EQ(grade("point.build"), (PriceInfo{CurrencyNumber(500), gem()}));
    // With both overrides set, the grade price of 30 wins over the build price of 500.
    EXPECT_EQ(grade("point.both"), (PriceInfo{CurrencyNumber(30), gem()}));
    // Built placements do not change it.
    Build();
    EXPECT_EQ(grade("point.plain"), (PriceInfo{CurrencyNumber(100), gold()}));
}

TEST_F(BuildPricesTest, FirstGuestsCapacityPriceIsTheGradePriceTimesTheMultiplier) {
    const auto capacity = [&](std::string_view id) {
        return ContextExtensions::GetBaseGuestsCapacityGradePrice(contexts().placement(), point(id),
                                                                  bar());
    };
    // The multiplier 0.5 applies to whichever grade price the point yields: 100, 30 and 500 become
    // 50, 15 and 250.
    EXPECT_EQ(capacity("point.plain"), (PriceInfo{CurrencyNumber(50), gold()}));
    EXPECT_EQ(capacity("point.grade"), (PriceInfo{CurrencyNumber(15), gem()}));
    EXPECT_EQ(capacity("point.build"), (PriceInfo{CurrencyNumber(250), gem()}));
    // A capacity price set on the point is taken as it is, without the multiplier.
    EXPECT_EQ(capacity("point.capacity"), (PriceInfo{CurrencyNumber(60), gem()}));
}

}  // namespace
}  // namespace tavern::testing
