/*
 * Supplies the formula tests with one shared set of assets and a core configuration. The
 * constructor loads the assets from JSON text and then hands the configuration to the Game
 * context, so both are in place before a derived constructor or a test body runs. The accessors
 * look assets up by id, which lets tests name a price or a point without repeating its data.
 * Expected numbers in several test files are worked out from these values, so changing one here
 * means recalculating them there.
 */
#pragma once

#include "tavern/core_config.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/rarity_type.hpp"
#include "tests/tavern/tavern_config_fixture.hpp"

namespace tavern::testing {

// The assets the formula tests price with, and the core configuration held by the Game
// context: worker revenue V = 1, S = 10, E = 1.1.
class FormulaTest : public TavernConfigTest {
protected:
    FormulaTest() {
        // The points differ only in their overrides: none for plain, 30 gem for the grade, 500 gem
        // for the build, both of these for both, and 60 gem for the guests capacity. The bar has
        // 10 levels per rank, while flat has 0 to exercise the case without ranks.
        Load(R"([
          {"type": "InventoryScriptableEntity", "id": "item.gold", "fields": {"_id": "gold", "IsCurrency": true}},
          {"type": "InventoryScriptableEntity", "id": "item.gem", "fields": {"_id": "gem", "IsCurrency": true}},
          {"type": "RarityType", "id": "rarity.epic", "fields": {"_basicRarityType": 2,
            "_level": 3, "_levelsPerRank": 10,
            "_destructItem": {"Amount": 40, "Currency": "item.gem"}}},
          {"type": "PlacementScriptableEntity", "id": "placement.bar", "fields": {"_id": "bar", 
            "_levelsPerRank": 10, "BaseRevenueValue": 10, "_priceMultiplier": 0.5,
            "PriceAmount": 100, "PriceCurrency": "item.gold"}},
          {"type": "PlacementScriptableEntity", "id": "placement.flat", "fields": {"_id": "flat", 
            "_levelsPerRank": 0, "BaseRevenueValue": 5}},
          {"type": "PlacementPoint", "id": "point.plain", "fields": {"_id": "plain"}},
          {"type": "PlacementPoint", "id": "point.grade", "fields": {"_id": "grade",
            "_hasOverrideGradePrice": true,
            "_overrideGradePrice": {"Amount": 30, "Currency": "item.gem"}}},
          {"type": "PlacementPoint", "id": "point.build", "fields": {"_id": "build",
            "_hsaOverridePrice": true, "_overridePrice": {"Amount": 500, "Currency": "item.gem"}}},
          {"type": "PlacementPoint", "id": "point.both", "fields": {"_id": "both",
            "_hsaOverridePrice": true, "_overridePrice": {"Amount": 500, "Currency": "item.gem"},
            "_hasOverrideGradePrice": true,
            "_overrideGradePrice": {"Amount": 30, "Currency": "item.gem"}}},
          {"type": "PlacementPoint", "id": "point.capacity", "fields": {"_id": "capacity",
            "_overrideGuestsCapacityPrice": true,
            "_guestsCapacityPrice": {"Amount": 60, "Currency": "item.gem"}}},
          {"type": "CoreConfig", "id": "config.core", "fields": {
            "_startPlayerRankPrice": {"Amount": 100, "Currency": "item.gem"},
            "_rankProgression": 50, "_playerUpgradeExpBase": 1.5,
            "_placementUpgradeExpBase": 1.1, "_unitUpgradeExpBase": 1.02,
            "_workerRevenueSwitchLevel": 10, "_workerRevenueBaseValue": 1,
            "_workerRevenueExpBase": 1.1, "_itemUpgradeExpBase": 1.3, "_mergePuzzleNum": 10}}
        ])",
             "formula_assets.json");
        // Has to follow Load, since the configuration is looked up among the assets just loaded.
        // The context is given the address of that asset.
        contexts().game().SetCoreConfig(&Get<Core::Scriptables::CoreConfig>("config.core"));
    }

    // Returns a pointer because PriceInfo is built from an amount and a pointer to its currency
    // asset.
    const InventoryScriptableEntity* gold() const {
        return &Get<InventoryScriptableEntity>("item.gold");
    }
    const InventoryScriptableEntity* gem() const {
        return &Get<InventoryScriptableEntity>("item.gem");
    }
    const PlacementScriptableEntity& bar() const {
        return Get<PlacementScriptableEntity>("placement.bar");
    }
    // Takes the full asset id, such as "point.grade", not the shorter _id field "grade".
    const PlacementPoint& point(std::string_view id) const { return Get<PlacementPoint>(id); }
    const RarityType* epic() const { return &Get<RarityType>("rarity.epic"); }
};

}  // namespace tavern::testing
