/*
 * Loads small JSON asset lists and checks what the configuration types make of them: identifiers
 * and text keys, typed fields, and references to other assets. Each test calls Load first and then
 * looks assets up with Get by their "id", the object name, which is separate from the "_id" field.
 * References resolve to the loaded objects, so they are compared by address. A refused load throws
 * engine::AssetError, whose field path and message are checked instead.
 */
#include "platform/engine/asset_error.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/specialization_type.hpp"
#include "tests/tavern/tavern_config_fixture.hpp"

namespace tavern::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ConfigTypesTest : public TavernConfigTest {};

TEST_F(ConfigTypesTest, IdentifiersAndLocalisationKeysFollowThePrefix) {
    // The point's object name "Bar Site" differs from its "_id" "bar", so mixing the two up shows.
    // The type's prefix goes before "_id" and the text suffix after it: "bar" gives "point.bar",
    // then "point.bar.name" and "point.bar.descr".
    Load(R"([{"type": "PlacementPoint", "id": "Bar Site", "fields": {"_id": "bar"}},
             {"type": "Sprite", "id": "icons.head"},
             {"type": "EquipmentSlot", "id": "slot.head", "fields": {"_id": "head", "_icon": "icons.head"}},
             {"type": "SpecializationType", "id": "spec.cook", "fields": {"_id": "cook"}}])");
    const auto& point = Get<PlacementPoint>("Bar Site");
    EXPECT_EQ(point.RawId(), "bar");
    EXPECT_EQ(point.Id(), "point.bar");
    EXPECT_EQ(point.ViewNameId(), "point.bar.name");
    EXPECT_EQ(point.ViewDescriptionId(), "point.bar.descr");
    // The object name, not the identifier, names the site's Game entity.
    EXPECT_EQ(point.name(), "Bar Site");
    EXPECT_EQ(Get<EquipmentSlot>("slot.head").Id(), "slot.head");
    EXPECT_EQ(Get<EquipmentSlot>("slot.head").Icon(), &Get<ui::Sprite>("icons.head"));
    EXPECT_EQ(Get<SpecializationType>("spec.cook").ViewDescriptionId(), "spec.cook.descr");

    // The table holds a filled text and an empty one, and has no entry for "slot.head.name", which
    // gives the three outcomes below.
    const l10n::LocalisationTable texts({{"point.bar.name", "Bar"}, {"spec.cook.name", ""}});
    EXPECT_EQ(point.ViewName(texts), "Bar");
    // An entry with empty text still counts as found and returns "", while a missing key returns
    // nullopt. Callers can tell the two apart, so neither may be turned into the other.
    EXPECT_EQ(Get<SpecializationType>("spec.cook").ViewName(texts), "");
    EXPECT_EQ(Get<EquipmentSlot>("slot.head").ViewName(texts), std::nullopt);
}

TEST_F(ConfigTypesTest, RarityIdentifierComesFromItsGrade) {
    // "_id" does not shape a rarity's Id: the first two differ in "_id" but share grade 1, and the
    // last has no "_id" at all.
    Load(R"([{"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold"}},
             {"type": "Sprite", "id": "borders.rare"},
             {"type": "RarityType", "id": "rare.one", "fields": {"_id": "first",
              "_basicRarityType": 1, "_color": [1, 0.5, 0, 1], "_level": 3, "_levelsPerRank": 10,
              "_borderView": "borders.rare", "_destructItem": {"Amount": 40, "Currency": "item.gold"}}},
             {"type": "RarityType", "id": "rare.two", "fields": {"_id": "second", "_basicRarityType": 1}},
             {"type": "RarityType", "id": "legend", "fields": {"_basicRarityType": 3}}])");
    const auto& rare = Get<RarityType>("rare.one");
    EXPECT_EQ(rare.Id(), "rarity.rare");
    // Two assets end up with the same Id, so it does not single out a rarity asset; the object
    // name does.
    EXPECT_EQ(Get<RarityType>("rare.two").Id(), "rarity.rare");
    EXPECT_EQ(Get<RarityType>("legend").Id(), "rarity.legendary");
    EXPECT_EQ(rare.ViewNameId(), "rarity.rare.name");
    EXPECT_EQ(rare.RawId(), "first");
    EXPECT_EQ(rare.BasicRarityType(), BasicRarityType::Rare);
    // These components are exact in binary floating point, so plain equality holds without a
    // tolerance.
    EXPECT_EQ(rare.Color(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(rare.Level(), 3);
    EXPECT_EQ(rare.LevelsPerRank(), 10);
    EXPECT_EQ(rare.BorderView(), &Get<ui::Sprite>("borders.rare"));
    EXPECT_EQ(rare.DestructItem(),
              (PriceInfo{CurrencyNumber(40), &Get<InventoryScriptableEntity>("item.gold")}));
}

TEST_F(ConfigTypesTest, RarityOutsideTheGradesIsRefused) {
    try {
        // Grade 3 loads as legendary in the test above; 4 is the next value up.
        Load(R"({"type": "RarityType", "id": "rarity.odd", "fields": {"_basicRarityType": 4}})");
        // Without this, a load that succeeds would skip the catch block and the test would pass
        // with nothing checked.
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        // The file holds a single object, so the path starts at "fields"; in a list it would start
        // with the entry's index, such as "[1].".
        EXPECT_EQ(error.field(), "fields._basicRarityType");
        EXPECT_THAT(error.what(), HasSubstr("RarityType \"rarity.odd\""));
    }
}

TEST_F(ConfigTypesTest, PlacementPointReadsEveryField) {
    // The four prices have different amounts and alternate between gem and gold, and the numbers
    // 2, 3, 5 and 4 differ too, so a reader that swaps two of these fields fails here.
    Load(R"([{"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold"}},
             {"type": "InventoryScriptableEntity", "id": "item.gem", "fields": {"_id": "gem"}},
             {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar"}},
             {"type": "PlacementScriptableEntity", "id": "placement.pub", "fields": {"_id": "pub"}},
             {"type": "PlacementPoint", "id": "point.bar", "fields": {"_id": "bar",
               "_variants": ["placement.bar", "placement.pub"], "_segmentIndex": 2, "_stepIndex": 3,
               "_locked": true, "_hideLocked": true,
               "_hsaOverridePrice": true, "_overridePrice": {"Amount": 500, "Currency": "item.gem"},
               "_hasOverrideGradePrice": true, "_overrideGradePrice": {"Amount": 30, "Currency": "item.gold"},
               "_hasRevenueScale": true, "_revenueScale": 2.5,
               "_hasRequiresRank": true, "_requiresRank": 5,
               "_overrideGuestsCapacityPrice": true, "_guestsCapacityPrice": {"Amount": 60, "Currency": "item.gold"},
               "_overrideGuestsRankPrice": true, "_guestsRankRequirement": 4,
               "_guestsRankPrice": {"Amount": 70, "Currency": "item.gem"}}}])");
    const auto& point = Get<PlacementPoint>("point.bar");
    const auto* gold = &Get<InventoryScriptableEntity>("item.gold");
    const auto* gem = &Get<InventoryScriptableEntity>("item.gem");
    // ElementsAre also checks the order: variants stay as listed in the asset.
    EXPECT_THAT(point.Variants(), ElementsAre(&Get<PlacementScriptableEntity>("placement.bar"),
                                              &Get<PlacementScriptableEntity>("placement.pub")));
    EXPECT_EQ(point.SegmentIndex(), 2);
    EXPECT_EQ(point.StepIndex(), 3);
    EXPECT_TRUE(point.Locked());
    EXPECT_TRUE(point.HideLocked());
    EXPECT_TRUE(point.HsaOverridePrice());
    EXPECT_EQ(point.OverridePrice(), (PriceInfo{CurrencyNumber(500), gem}));
    EXPECT_TRUE(point.HasOverrideGradePrice());
    EXPECT_EQ(point.OverrideGradePrice(), (PriceInfo{CurrencyNumber(30), gold}));
    EXPECT_TRUE(point.HasRevenueScale());
    // The scale is held as a CurrencyNumber and has to keep its fraction.
    EXPECT_EQ(point.RevenueScale(), CurrencyNumber(2.5));
    EXPECT_TRUE(point.HasRequiresRank());
    EXPECT_EQ(point.RequiresRank(), 5);
    EXPECT_TRUE(point.OverrideGuestsCapacityPrice());
    EXPECT_EQ(point.GuestsCapacityPrice(), (PriceInfo{CurrencyNumber(60), gold}));
    EXPECT_TRUE(point.OverrideGuestsRankPrice());
    EXPECT_EQ(point.GuestsRankRequirement(), 4);
    EXPECT_EQ(point.GuestsRankPrice(), (PriceInfo{CurrencyNumber(70), gem}));
}

TEST_F(ConfigTypesTest, PlacementPointFlagKeepsItsAssetSpelling) {
    try {
        // The accepted key is "_hsaOverridePrice", as loaded above. An unknown key is an error and
        // is not skipped, so changing the spelling on the code side alone makes assets that use
        // the present key fail to load.
        Load(
            R"({"type": "PlacementPoint", "id": "point.bar", "fields": {"_hasOverridePrice": true}})");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.field(), "fields._hasOverridePrice");
        EXPECT_THAT(error.what(), HasSubstr("unknown field"));
    }
}

TEST_F(ConfigTypesTest, PlacementPointWithAnEmptyVariantIsRefused) {
    try {
        Load(
            R"([{"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar"}},
                 {"type": "PlacementPoint", "id": "point.bar",
                  "fields": {"_variants": ["placement.bar", null]}}])");
        FAIL() << "loaded";
    } catch (const engine::AssetError& error) {
        // Both positions count from 0: "[1]" is the point's place in the file, and "variant 1" is
        // the null's place in its list.
        EXPECT_EQ(error.field(), "[1].fields._variants");
        EXPECT_THAT(error.what(), HasSubstr("PlacementPoint \"point.bar\": variant 1"));
    }
    // The placement before the point is valid and was listed first, yet it is gone too: a refused
    // file leaves nothing behind.
    EXPECT_EQ(assets().Find("placement.bar"), nullptr);
}

}  // namespace
}  // namespace tavern::testing
