// Scaling in the creation frame: the requirement with the level before the objective is
// counted, the rewards with the level after, the tavern's income and the complication.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "model/contexts_extensions.hpp"
#include "progression/objectives/currency_scaling.hpp"
#include "tests/progression/objectives_fixture.hpp"

namespace tavern::testing {
namespace {

using Objectives::Systems::CurrencyScaling;

// Checks how an objective's amounts grow with its level, first on the CurrencyScaling functions
// alone and then on objectives scaled by the running frame. The scaling happens in the creation
// frame, so the frame tests set a custom level, a complication or placements before running it and
// then read the amounts off the objective's components. The tests of the plain functions and those
// of the frame use the same bases and growth steps, so a number from the former can be found again
// in the latter.
struct RequirementCase {
    double q;
    int level;
    double expected;
};

// With q 1.05 the steps stay linear: 100 + 15 + 20 = 135 at level 3. With q 1.5 level 2 is still
// 115, and from there the factor takes over: 115 x 1.5 x 1.5 = 258.75 at level 4. Levels 1 and 0
// both give the base amount.
TEST(CurrencyScalingTest, TheRequirementGrowsLinearlyUntilTheFactorOutgrowsTheStep) {
    for (const RequirementCase& test :
         {RequirementCase{1.5, 4, 258.75}, RequirementCase{1.05, 3, 135.0},
          RequirementCase{1.5, 1, 100.0}, RequirementCase{1.5, 0, 100.0}}) {
        SCOPED_TRACE(::testing::Message() << "q " << test.q << ", level " << test.level);
        EXPECT_DOUBLE_EQ(CurrencyScaling::Requirement(100, 10, 5, test.q, test.level),
                         test.expected);
    }
    // A NaN base has to come through as NaN, and NaN equals nothing, itself included, so an
    // equality check could not test it.
    EXPECT_TRUE(std::isnan(CurrencyScaling::Requirement(std::nan(""), 10, 5, 1.5, 4)));
}

// At level 5 linear 50 x 5 = 250 beats 50 x 1.2^4 = 103.68; at level 20 geometric 50 x 1.2^19,
// about 1597.4, beats 1000.
TEST(CurrencyScalingTest, TheRewardTakesTheGreaterOfGeometricAndLinearGrowth) {
    using Core::Types::CurrencyNumber;
    EXPECT_DOUBLE_EQ(CurrencyScaling::RewardFromLevel(CurrencyNumber(50), 1.2, 5).Value(), 250.0);
    EXPECT_NEAR(CurrencyScaling::RewardFromLevel(CurrencyNumber(50), 1.2, 20).Value(), 1597.4,
                0.05);
    EXPECT_DOUBLE_EQ(CurrencyScaling::RewardFromLevel(CurrencyNumber(50), 1.2, 1).Value(), 50.0);
}

// x: collect 100 gold (a 10, b 5), paid 50 gems growing with the level; y: paid from income.
constexpr const char* kEntries = R"([
  {"type": "ObjectiveScriptableEntity", "id": "objective.x", "fields": {"_id": "x",
    "_currencyCollectIncreaseA": 10, "_currencyCollectIncreaseB": 5,
    "HasCollectCurrency": true, "CollectCurrencyAmount": 100, "CollectCurrencyCurrency": "item.gold",
    "HasCurrencyReward": true, "CurrencyRewardItem": "item.gems", "CurrencyRewardAmount": 50,
    "IsCurrencyRewardFromLevel": true}},
  {"type": "ObjectiveScriptableEntity", "id": "objective.y", "fields": {"_id": "y",
    "HasCollectCurrency": true, "CollectCurrencyAmount": 100, "CollectCurrencyCurrency": "item.coins",
    "HasCurrencyReward": true, "CurrencyRewardItem": "item.gems", "CurrencyRewardAmount": 1,
    "IsCurrencyRewardFromCollected": true}},
  {"type": "PlacementScriptableEntity", "id": "placement.four", "fields": {"_id": "four",
    "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 4,
    "HasGuests": true, "GuestsCapacity": 2, "IsProfitable": true}},
  {"type": "PlacementScriptableEntity", "id": "placement.six", "fields": {"_id": "six",
    "_levelsPerRank": 10, "HasBaseRevenue": true, "BaseRevenueValue": 6,
    "HasGuests": true, "GuestsCapacity": 3, "IsProfitable": true}},
  {"type": "ObjectivesConfig", "id": "config.objectives", "fields": {
    "_requirementsExpBase": 1.5, "_rewardExpBase": 1.2,
    "_firstObjectives": ["objective.x", "objective.x", "objective.x"]}},
  {"type": "GenerateObjectivesSystem", "id": "system.generate", "fields": {"_objectives": []}},
  {"type": "InitComplexitySystem", "id": "system.complexity", "fields": {"_ranksStep": 0}}
])";

class ScalingTest : public ObjectivesTest {
protected:
    void SetUp() override {
        StartObjectives(kEntries);
        player().AddObjectivesProgress({});
    }
};

// For k = 3 the requirement uses level 2, 100 + 15 = 115, while the reward uses level 3, 50 x 3 =
// 150, more than 50 x 1.2^2 = 72. For k = 1 the requirement's level is 0, which gives the plain
// 100.
TEST_F(ScalingTest, TheKthObjectiveWithoutAGroupScalesItsRequirementByKMinusOneAndItsRewardByK) {
    player().ReplaceObjectivesCapacity(3);
    Frames(3);
    const auto made = Objectives();
    // Asserted, not expected, because the loop below indexes three elements.
    ASSERT_EQ(made.size(), 3U);
    const double requirements[] = {100, 100, 115};
    const double rewards[] = {50, 100, 150};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_DOUBLE_EQ(made[k]->collectCurrency()->Amount.Value(), requirements[k]);
        EXPECT_DOUBLE_EQ(made[k]->collectCurrency()->Current.Value(), 0.0);
        EXPECT_DOUBLE_EQ(made[k]->currencyReward()->Amount.Value(), rewards[k]);
    }
}

TEST_F(ScalingTest, AtLevelOneTheRequirementIsTheTemplatesOwnAndNotReplaced) {
    ObjectiveEntity& objective = Add("objective.x");
    // The component's address is kept because a replacement with the same 100 would pass the
    // amount check.
    const auto* stamped = objective.collectCurrency();
    Frames(1);
    EXPECT_EQ(objective.collectCurrency(), stamped);
    EXPECT_DOUBLE_EQ(objective.collectCurrency()->Amount.Value(), 100.0);
}

TEST_F(ScalingTest, AComplicatedObjectiveMultipliesItsScaledRequirementAndReward) {
    ObjectiveEntity& objective = Add("objective.x");
    // The custom level serves both sides here: the requirement is the 258.75 of level 4, then
    // doubled.
    objective.ReplaceCustomLevel(4);
    objective.ReplaceComplicate(2.0F, 3.0F);
    Frames(1);
    EXPECT_DOUBLE_EQ(objective.collectCurrency()->Amount.Value(), 517.5);
    // 50 x 4 beats 50 x 1.2^3, then tripled.
    EXPECT_DOUBLE_EQ(objective.currencyReward()->Amount.Value(), 600.0);
}

// The income is revenue times guest capacity, summed over the placements: 4 x 2 + 6 x 3 = 26. At
// level 1 the factor is 1 + 49 = 50, so the reward is 26 x 50 = 1300.
TEST_F(ScalingTest, AnIncomeRewardPaysTheIncomeTimesLevelPlus49InTheCollectedCurrency) {
    PlacementEntity& four = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.placement(), placementData("placement.four"));
    PlacementEntity& six = *Core::Components::ContextsExtensions::CreateEntity(
        contexts.placement(), placementData("placement.six"));
    for (PlacementEntity* placement : {&four, &six}) {
        placement->AddLevel(1);
        placement->AddRank(1);
    }
    ASSERT_DOUBLE_EQ(four.GetBaseRevenue(contexts).Value(), 4.0);
    ASSERT_DOUBLE_EQ(six.GetBaseRevenue(contexts).Value(), 6.0);
    ObjectiveEntity& objective = Add("objective.y");
    objective.ReplaceCustomLevel(1);
    Frames(1);
    EXPECT_DOUBLE_EQ(objective.currencyReward()->Amount.Value(), 1300.0);
    // The template names 1 gem; both the amount and the item are replaced, the item by the coins
    // the objective collects.
    EXPECT_EQ(objective.currencyReward()->Item, &item("item.coins"));
}

}  // namespace
}  // namespace tavern::testing
