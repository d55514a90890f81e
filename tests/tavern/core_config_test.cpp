/*
 * Checks how CoreConfig loads and how it computes upgrade prices. LoadConfig merges a test's
 * changes into a valid baseline and loads the result beside the assets it refers to; RefusedConfig
 * takes the same path and hands back the error. The next-price tests look at one price step, while
 * the preview tests repeat that step until the balance or the level cap stops it. Tests that need
 * points or rarities load them from a second file after the configuration, because LoadConfig
 * supplies the items that file may refer to.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/asset_error.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tavern/core_config.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"
#include "tests/tavern/tavern_config_fixture.hpp"

namespace tavern::testing {
namespace {

using Core::Scriptables::CoreConfig;
using ::testing::HasSubstr;
using PriceSteps = CoreConfig::PriceSteps;

// Valid as it stands, so a refusal comes from the change a test makes. "item.reviews" and
// "graph.guest" have to match the ids of the entries LoadConfig adds.
nlohmann::json ConfigFields() {
    return {{"_startPlayerRankPrice", {{"Amount", 100}, {"Currency", "item.reviews"}}},
            {"_rankProgression", 50},
            {"_playerUpgradeExpBase", 1.5},
            {"_placementUpgradeExpBase", 1.1},
            {"_unitUpgradeExpBase", 1.02},
            {"_workerRevenueSwitchLevel", 10},
            {"_workerRevenueBaseValue", 1},
            {"_workerRevenueExpBase", 1.1},
            {"_itemUpgradeExpBase", 1.3},
            {"_mergePuzzleNum", 10},
            {"_defaultGuestGraph", "graph.guest"}};
}

class CoreConfigTest : public TavernConfigTest {
protected:
    // The configuration with some fields changed, next to the assets it refers to.
    const CoreConfig& LoadConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json fields = ConfigFields();
        // The merge goes key by key into nested objects, so a change of {"Amount": 1} to the start
        // price keeps its currency. A null removes the key, which is how a case leaves a setting
        // out.
        fields.merge_patch(changes);
        // The configuration is the fifth entry, and the refusal tests expect its errors under
        // "[4]"; an entry put in before it shifts that index. The placement's 10 levels per rank
        // and price of 20 are the level cap at rank 1 and the grade price that the price tests
        // count on.
        const nlohmann::json entries = {
            {{"type", "InventoryScriptableEntity"},
             {"id", "item.reviews"},
             {"fields", {{"_id", "reviews"}}}},
            {{"type", "InventoryScriptableEntity"},
             {"id", "item.gold"},
             {"fields", {{"_id", "gold"}}}},
            {{"type", "StateMachineGraph"},
             {"id", "graph.guest"},
             {"fields", {{"start", "Idle"}, {"states", {{{"name", "Idle"}}}}}}},
            {{"type", "PlacementScriptableEntity"},
             {"id", "placement.bar"},
             {"fields",
              {{"_id", "bar"},
               {"_levelsPerRank", 10},
               {"PriceAmount", 20},
               {"PriceCurrency", "item.gold"}}}},
            {{"type", "CoreConfig"}, {"id", "config.core"}, {"fields", fields}}};
        Load(entries.dump());
        return Get<CoreConfig>("config.core");
    }

    // The configuration error raised for the changed fields.
    engine::AssetError RefusedConfig(const nlohmann::json& changes) {
        try {
            LoadConfig(changes);
        } catch (const engine::AssetError& error) {
            // Handed back by value, so the caller can check it after the catch block has ended.
            return error;
        }
        // FAIL() returns without a value and cannot be used in a function that returns one, so the
        // failure is recorded here and the function goes on.
        ADD_FAILURE() << "the configuration loaded";
        // Reached only after the failure above; it gives the caller an error to compare, so its
        // checks fail in the normal way.
        return engine::AssetError({}, {}, "");
    }

    // Needs LoadConfig to have run, since the definition comes from its file.
    PlacementEntity& Bar(int level, int rank) {
        return NewPlacement(Get<PlacementScriptableEntity>("placement.bar"), level, rank);
    }
};

TEST_F(CoreConfigTest, LoadsEverySetting) {
    const CoreConfig& config = LoadConfig();
    EXPECT_EQ(config.StartPlayerRankPrice().Amount, CurrencyNumber(100));
    EXPECT_EQ(config.StartPlayerRankPrice().Currency,
              &Get<InventoryScriptableEntity>("item.reviews"));
    EXPECT_EQ(config.RankProgression(), CurrencyNumber(50));
    EXPECT_DOUBLE_EQ(config.PlayerUpgradeExpBase(), 1.5);
    EXPECT_DOUBLE_EQ(config.PlacementUpgradeExpBase(), 1.1);
    EXPECT_DOUBLE_EQ(config.UnitUpgradeExpBase(), 1.02);
    EXPECT_EQ(config.WorkerRevenueSwitchLevel(), 10);
    EXPECT_DOUBLE_EQ(config.WorkerRevenueBaseValue(), 1);
    EXPECT_DOUBLE_EQ(config.WorkerRevenueExpBase(), 1.1);
    EXPECT_DOUBLE_EQ(config.ItemUpgradeExpBase(), 1.3);
    EXPECT_EQ(config.MergePuzzleNum(), 10);
    EXPECT_EQ(config.DefaultGuestGraph(), &Get<graph::StateMachineAsset>("graph.guest"));
}

struct RefusedCase {
    const char* label;
    nlohmann::json changes;
    // The bare setting name; the test puts "[4].fields." in front.
    const char* field;
};

// GoogleTest finds this overload by the argument's type and prints the label for a failing case;
// without it the struct would show up as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.label;
}

class CoreConfigRefusedTest : public CoreConfigTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

// A player-rank price that never grows would let one balance pass every rank, so the rank-up
// loop would never end; such a configuration does not load, and nothing of its file does.
TEST_P(CoreConfigRefusedTest, NamesTheFileAssetAndField) {
    const engine::AssetError error = RefusedConfig(GetParam().changes);
    EXPECT_EQ(error.field(), std::string("[4].fields.") + GetParam().field);
    EXPECT_THAT(error.file(), HasSubstr("assets.json"));
    EXPECT_THAT(error.what(), HasSubstr("CoreConfig \"config.core\""));
    // The item is valid and stands before the configuration in the list, so its absence shows that
    // the whole file was dropped.
    EXPECT_EQ(assets().Find("item.gold"), nullptr);
}

// No case lets the price rise. From 100, a factor of 1 with no progression gives 100 again; with
// 0.5 and -5, neither 100 x 0.5 = 50 nor 100 - 5 = 95 gets above 100; a start of 0 stays 0 under
// any factor. The error names "_rankProgression" even where the factor or the start price has a
// share in it.
INSTANTIATE_TEST_SUITE_P(
    Settings, CoreConfigRefusedTest,
    ::testing::Values(
        RefusedCase{"NoProgressionNoGrowth",
                    {{"_rankProgression", 0}, {"_playerUpgradeExpBase", 1}},
                    "_rankProgression"},
        RefusedCase{"NegativeProgression",
                    {{"_rankProgression", -5}, {"_playerUpgradeExpBase", 0.5}},
                    "_rankProgression"},
        // floor(1 x 1.5) = 1: the product alone never lifts a price of 1.
        RefusedCase{"ProductTooSmallForTheStartPrice",
                    {{"_rankProgression", 0},
                     {"_playerUpgradeExpBase", 1.5},
                     {"_startPlayerRankPrice", {{"Amount", 1}}}},
                    "_rankProgression"},
        RefusedCase{"ZeroStartPriceWithoutProgression",
                    {{"_rankProgression", 0}, {"_startPlayerRankPrice", {{"Amount", 0}}}},
                    "_rankProgression"},
        RefusedCase{"SettingsLeftOut",
                    {{"_rankProgression", nullptr}, {"_playerUpgradeExpBase", nullptr}},
                    "_rankProgression"}),
    [](const auto& info) { return std::string(info.param.label); });

// Differs from the refused ProductTooSmallForTheStartPrice case only in the start price, 2 instead
// of 1, so a progression of 0 is not refused for its own sake.
TEST_F(CoreConfigTest, GrowthByTheProductAloneIsAccepted) {
    // floor(2 x 1.5) = 3 > 2, and every later price grows by at least 1.
    const CoreConfig& config =
        LoadConfig({{"_rankProgression", 0}, {"_startPlayerRankPrice", {{"Amount", 2}}}});
    EXPECT_EQ(config.RankProgression(), CurrencyNumber(0));
}

TEST_F(CoreConfigTest, UnknownSettingIsRefused) {
    // The baseline still holds the correctly spelled setting, so the extra key alone causes the
    // refusal.
    const engine::AssetError error = RefusedConfig({{"_rankProgresion", 5}});
    EXPECT_EQ(error.field(), "[4].fields._rankProgresion");
    EXPECT_THAT(error.what(), HasSubstr("unknown field"));
}

struct UnitPriceCase {
    double base;
    double price;
    double next;
};

// These cases have no label, so the price and base are what identify a failing one.
void PrintTo(const UnitPriceCase& c, std::ostream* os) {
    *os << "price " << c.price << " base " << c.base;
}

class NextUnitPriceTest : public CoreConfigTest,
                          public ::testing::WithParamInterface<UnitPriceCase> {};

// The greater of floor(price x base) and price + 5.
TEST_P(NextUnitPriceTest, GreaterOfProductAndFixedStep) {
    const CoreConfig& config = LoadConfig({{"_unitUpgradeExpBase", GetParam().base}});
    // The card has no rarity, rank or level: a single price step is computed without them, unlike
    // the preview further down.
    InventoryEntity& card = *contexts().inventory().CreateEntity();
    EXPECT_EQ(config.GetNextUnitPriceFromBase(card, CurrencyNumber(GetParam().price)),
              CurrencyNumber(GetParam().next));
}

// With 1.02, 0 gives max(0, 5) = 5 and 100 gives max(102, 105) = 105. With 1.1 the product 110
// beats 105. For 99 x 1.5 = 148.5 the product is floored to 148, still above 104.
INSTANTIATE_TEST_SUITE_P(Prices, NextUnitPriceTest,
                         ::testing::Values(UnitPriceCase{1.02, 0, 5}, UnitPriceCase{1.02, 100, 105},
                                           UnitPriceCase{1.1, 100, 110}, UnitPriceCase{2, 100, 200},
                                           UnitPriceCase{1.5, 99, 148}));

struct PlacementPriceCase {
    const char* label;
    double base;
    // Chooses between two points that both carry an override amount of 7 but differ in the flag.
    bool gradeOverride;
    double price;
    double next;
};

void PrintTo(const PlacementPriceCase& c, std::ostream* os) {
    *os << c.label;
}

class NextPlacementPriceTest : public CoreConfigTest,
                               public ::testing::WithParamInterface<PlacementPriceCase> {};

// The greater of floor(price x base) and price + the grade price: 20 from the definition, 7
// from a point that overrides it.
TEST_P(NextPlacementPriceTest, GreaterOfProductAndGradeStep) {
    const PlacementPriceCase& c = GetParam();
    const CoreConfig& config = LoadConfig({{"_placementUpgradeExpBase", c.base}});
    // The plain point has the amount of 7 without the flag, so its cases fail if the amount is
    // used on its own. `config` stays in use after this second load, which must therefore leave
    // earlier assets in place.
    Load(R"([{"type": "PlacementPoint", "id": "point.override", "fields": {"_id": "override",
               "_hasOverrideGradePrice": true,
               "_overrideGradePrice": {"Amount": 7, "Currency": "item.gold"}}},
             {"type": "PlacementPoint", "id": "point.plain", "fields": {"_id": "plain",
               "_overrideGradePrice": {"Amount": 7, "Currency": "item.gold"}}}])",
         "points.json");
    PlacementEntity& bar = Bar(1, 1);
    bar.AddOwnerPoint(&Get<PlacementPoint>(c.gradeOverride ? "point.override" : "point.plain"));
    EXPECT_EQ(config.GetNextPlacementPriceFromBase(bar, CurrencyNumber(c.price)),
              CurrencyNumber(c.next));
}

// At factor 1.1, floor(110) loses to 100 + 20 = 120. At 1.5, 45 gives 67.5, floored to 67, which
// still beats 45 + 20 = 65. With the override, 100 + 7 = 107 beats 100 x 1, but loses to 100 x 2 =
// 200.
INSTANTIATE_TEST_SUITE_P(
    Prices, NextPlacementPriceTest,
    ::testing::Values(PlacementPriceCase{"FactorOneAddsTheGradePrice", 1, false, 100, 120},
                      PlacementPriceCase{"FactorBelowOneAddsTheGradePrice", 0.5, false, 100, 120},
                      PlacementPriceCase{"SmallFactorLosesToTheStep", 1.1, false, 100, 120},
                      PlacementPriceCase{"LargeFactorWins", 2, false, 100, 200},
                      PlacementPriceCase{"ProductIsFloored", 1.5, false, 45, 67},
                      PlacementPriceCase{"ZeroPriceStepsByTheGradePrice", 3, false, 0, 20},
                      PlacementPriceCase{"PointGradeOverride", 1, true, 100, 107},
                      PlacementPriceCase{"PointOverrideLosesToALargeFactor", 2, true, 100, 200}),
    [](const auto& info) { return std::string(info.param.label); });

// As a balance it never falls short of a finite price, so only the level cap can end the preview.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Previews of a placement at level 7 of 10 (L = 10, rank 1), grade price 20, factor 1.1:
// the steps cost 100, 120, 140.
struct PreviewCase {
    const char* label;
    int level;
    double balance;
    // The cost of the very next level, charged as given; the growth rule applies from the second
    // level on.
    double price;
    // The total paid, then the number of levels bought: {220, 2} is 100 + 120 for two levels.
    PriceSteps steps;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.label;
}

class PlacementPreviewTest : public CoreConfigTest,
                             public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PlacementPreviewTest, LevelsTheBalanceBuys) {
    const PreviewCase& c = GetParam();
    const CoreConfig& config = LoadConfig();
    // At rank 1 with 10 levels per rank the cap is level 10, so a start at level 7 leaves at most
    // three levels to buy.
    PlacementEntity& bar = Bar(c.level, 1);
    EXPECT_EQ(config.GetNextPlacementMAXPriceFromBase(bar, CurrencyNumber(c.balance),
                                                      CurrencyNumber(c.price)),
              c.steps);
    // The preview only computes: the placement's own level has to stay as it was.
    EXPECT_EQ(bar.level()->Value, c.level);
}

// A balance of 250 pays 100 + 120 = 220 and cannot cover the next 140. With 100000 the cap ends it
// after 100 + 120 + 140 = 360. From a price of 0, a balance of 50 buys the free level and one for
// 20; the third costs max(22, 40) = 40 and would bring the total to 60.
INSTANTIATE_TEST_SUITE_P(
    Previews, PlacementPreviewTest,
    ::testing::Values(
        PreviewCase{"ExactBalanceBuysTheLevel", 7, 100, 100, {CurrencyNumber(100), 1}},
        PreviewCase{"BalanceBelowThePriceBuysNothing", 7, 99.5, 100, {CurrencyNumber(0), 0}},
        PreviewCase{"TwoLevels", 7, 250, 100, {CurrencyNumber(220), 2}},
        PreviewCase{"StopsAtTheLevelCap", 7, 100000, 100, {CurrencyNumber(360), 3}},
        PreviewCase{"AtTheCapBuysNothing", 10, 100000, 100, {CurrencyNumber(0), 0}},
        PreviewCase{"AboveTheCapBuysNothing", 12, 100000, 100, {CurrencyNumber(0), 0}},
        // A price of 0 buys a level for nothing; the next one costs the grade price.
        PreviewCase{"FreeLevelThenGradePrice", 7, 0, 0, {CurrencyNumber(0), 1}},
        PreviewCase{"FreeLevelThenPaidOnes", 7, 50, 0, {CurrencyNumber(20), 2}},
        // An infinite balance still ends at the cap; an infinite price is never bought.
        PreviewCase{"InfiniteBalanceStopsAtTheCap", 7, kInfinity, 100, {CurrencyNumber(360), 3}},
        PreviewCase{"InfinitePriceIsNeverBought", 7, kInfinity, kInfinity, {CurrencyNumber(0), 0}}),
    [](const auto& info) { return std::string(info.param.label); });

class UnitPreviewTest : public CoreConfigTest, public ::testing::WithParamInterface<PreviewCase> {};

// A card of rank 2 of a rarity with 5 levels per rank: cap 10; factor 1.02, so the steps
// from 100 cost 100, 105, 110, ...
TEST_P(UnitPreviewTest, LevelsTheBalanceBuys) {
    const PreviewCase& c = GetParam();
    const CoreConfig& config = LoadConfig();
    // Loaded after the configuration; its 5 levels per rank times the card's rank of 2 give the
    // cap of 10.
    Load(R"({"type": "RarityType", "id": "rarity.rare", "fields": {"_basicRarityType": 1,
             "_levelsPerRank": 5}})",
         "rarity.json");
    InventoryEntity& card = *contexts().inventory().CreateEntity();
    card.AddRarity(&Get<RarityType>("rarity.rare"));
    card.AddRank(2);
    // The preview reads the card's rarity, rank and level to find the cap, so all three are set
    // before the call.
    card.AddLevel(c.level);
    EXPECT_EQ(config.GetNextUnitMAXPriceFromBase(card, CurrencyNumber(c.balance),
                                                 CurrencyNumber(c.price)),
              c.steps);
}

// From level 7, three steps reach the cap: 100 + 105 + 110 = 315, the fixed step of 5 beating the
// 1.02 factor each time. From a price of 0 with a balance of 12, the levels cost 0 and 5; the
// third would cost 10 and bring the total to 15, so two are bought for 5.
INSTANTIATE_TEST_SUITE_P(
    Previews, UnitPreviewTest,
    ::testing::Values(
        PreviewCase{"ExactBalanceBuysTheLevel", 9, 100, 100, {CurrencyNumber(100), 1}},
        PreviewCase{"BalanceBelowThePriceBuysNothing", 9, 99, 100, {CurrencyNumber(0), 0}},
        PreviewCase{"StopsAtTheLevelCap", 7, 1000, 100, {CurrencyNumber(315), 3}},
        PreviewCase{"AtTheCapBuysNothing", 10, 1000, 100, {CurrencyNumber(0), 0}},
        // A level above the cap is its own cap.
        PreviewCase{"AboveTheCapBuysNothing", 14, 1000, 100, {CurrencyNumber(0), 0}},
        PreviewCase{"FreeLevelThenFive", 1, 12, 0, {CurrencyNumber(5), 2}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tavern::testing
