/*
 * Feeds broken level graphs, built as JSON text, to CheckGraph and examines the AssetError each
 * one raises: its file, its field path and part of its message. The rows share one engine, so each
 * graph is loaded under an id of its own, next to whatever extra assets its row brings. A second
 * test runs the same check on the fixture's own graph, which must pass, and then reads that graph
 * through the provider interface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/level_config.hpp"
#include "combat/zone_config.hpp"
#include "platform/engine/asset_error.hpp"
#include "tests/combat/combat_fixture.hpp"

namespace tavern::testing {
namespace {

class GraphCheckTest : public CombatFixture {};

TEST_F(GraphCheckTest, AGraphARunCannotWalkIsRefusedNamingFileAndField) {
    struct Case {
        const char* name;
        std::string assets;  // entries besides the graph, with identifiers of their own
        std::string items;   // the graph's _items
        // Expected path from "fields" onwards. What precedes it depends on how many entries the
        // row loads ahead of the graph, so it is cut off before the comparison.
        std::string field;
        // Matched as a substring, so a row states just the part of the message that identifies its
        // fault.
        std::string problem;
    };
    // The slot of this line links to slot 0 of the next line, so another line has to follow it.
    // The one named last has no links and can close a zone.
    const std::string line = R"({"_levels": [{"_level": "level.entry", "_nextIndices": [0]}]})";
    const std::string last = R"({"_levels": [{"_level": "level.boss"}]})";
    // Wraps one or more comma-separated lines in a single zone, which is why the paths of these
    // rows start at fields._items[0].
    auto zone = [](const std::string& lines) {
        return R"([{"_zone": "zone.cave", "_levels": [)" + lines + "]}]";
    };
    // The given fields are spliced in after "_id" and a comma, so they must hold at least one pair
    // to keep the JSON valid.
    auto battle = [](const std::string& id, const std::string& fields) {
        return R"({"type": "BattleLevel", "id": ")" + id + R"(", "fields": {"_id": "x", )" +
               fields + "}}";
    };
    const std::string at = "fields._items[0]._levels[0]._levels[0]";
    // A row breaks one thing and keeps its surroundings sound, so the path shows that the right
    // element was blamed. With links [0, 1] into a line of one slot, link 0 is good and the error
    // must name _nextIndices[1]. Likewise unit.ghost stands behind the sound unit.rat and must be
    // reported as _units[1].
    const std::vector<Case> cases = {
        {"no zone", "", "[]", "fields._items", "has no zone"},
        {"no zone asset", "", R"([{"_levels": [)" + line + "," + last + "]}]",
         "fields._items[0]._zone", "no zone"},
        {"no line", "", zone(""), "fields._items[0]._levels", "has no slot 0 in line 0"},
        {"no slot in line 0", "", zone(R"({"_levels": []})"), "fields._items[0]._levels",
         "has no slot 0 in line 0"},
        {"an empty later line", "",
         zone(R"({"_levels": [{"_level": "level.entry"}]}, {"_levels": []})"),
         "fields._items[0]._levels[1]._levels", "line 1 has no slot"},
        {"no level in a slot", "", zone(R"({"_levels": [{"_nextIndices": []}]})"), at + "._level",
         "no level in the slot"},
        {"a link past the next line", "",
         zone(R"({"_levels": [{"_level": "level.entry", "_nextIndices": [0, 1]}]},)" + last),
         at + "._nextIndices[1]", "links to slot 1 of line 1, which has 1 slots"},
        {"a negative link", "",
         zone(R"({"_levels": [{"_level": "level.entry", "_nextIndices": [-1]}]},)" + last),
         at + "._nextIndices[0]", "links to slot -1"},
        {"level range below 1", battle("level.low", R"("_units": ["unit.rat"], "_levelMin": 0)"),
         zone(R"({"_levels": [{"_level": "level.low"}]})"), at + "._level",
         "needs 1 <= _levelMin <= _levelMax, has _levelMin 0 and _levelMax 1"},
        {"level range upside down",
         battle("level.upside", R"("_units": ["unit.rat"], "_levelMin": 3, "_levelMax": 2)"),
         zone(R"({"_levels": [{"_level": "level.upside"}]})"), at + "._level",
         "has _levelMin 3 and _levelMax 2"},
        {"no enemy", battle("level.empty", R"("_units": [])"),
         zone(R"({"_levels": [{"_level": "level.empty"}]})"), at + "._level",
         "_units lists no enemy"},
        {"an enemy without health",
         R"({"type": "UnitScriptableEntity", "id": "unit.ghost", "fields": {"HasDamage": true, "DamageValue": 3}},)" +
             battle("level.ghost", R"("_units": ["unit.rat", "unit.ghost"])"),
         zone(R"({"_levels": [{"_level": "level.ghost"}]})"), at + "._level",
         "_units[1] \"unit.ghost\": needs a positive maximum health"},
        {"an enemy without damage",
         R"({"type": "UnitScriptableEntity", "id": "unit.dove", "fields": {"HasHealth": true, "HealthMaxValue": 5, "HasDamage": true}},)" +
             battle("level.dove", R"("_units": ["unit.dove"])"),
         zone(R"({"_levels": [{"_level": "level.dove"}]})"), at + "._level",
         "_units[0] \"unit.dove\": needs a positive damage"},
        {"an enemy its level does not scale",
         R"({"type": "ArmorBonusAbility", "id": "ability.rat_stats_lookalike", "fields": {"_id": "y", "_value": 1}},)"
         R"({"type": "UnitScriptableEntity", "id": "unit.doll", "fields": {"HasHealth": true, "HealthMaxValue": 5, "HasDamage": true, "DamageValue": 1, "_abilityItems": ["ability.rat_stats_lookalike"]}},)" +
             battle("level.doll", R"("_units": ["unit.rat", "unit.doll"])"),
         zone(R"({"_levels": [{"_level": "level.doll"}]})"), at + "._level",
         "_units[1] \"unit.doll\": needs an EnemyStatsIncreaseAbility among its abilities"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "levels.broken" + std::to_string(++n);
        // The separating comma is added only when there are extra assets, since an empty string
        // would otherwise leave a bare comma at the head of the array.
        LoadAssets("[" + c.assets + (c.assets.empty() ? "" : ",") +
                   R"({"type": "LevelsProviderConfig", "id": ")" + id +
                   R"(", "fields": {"_items": )" + c.items + "}}]");
        try {
            Asset<LevelsProviderConfig>(id).CheckGraph();
            // Reached when the check returns without throwing. It records a failure but does not
            // stop the loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.file().find("assets_"), std::string::npos) << error.file();
            // The graph is entry [n] of its file.
            const std::string& field = error.field();
            // Without "fields" in the path, find gives npos and substr would throw. Clamping to
            // the size yields an empty string instead, which fails as an ordinary mismatch.
            EXPECT_EQ(field.substr(std::min(field.find("fields"), field.size())), c.field);
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(GraphCheckTest, AWalkableGraphPassesAndIsReadThroughFreshLists) {
    EXPECT_NO_THROW(levels->CheckGraph());
    const ILevelsProvider& provider = *levels;
    const auto first = provider.Zones();
    const auto second = provider.Zones();
    // Both lists are alive here, so different addresses mean separate storage, while the next
    // comparison shows that they hold equal elements.
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(first, second);
    // Asserted rather than expected, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->Zone()->Id(), "zone.crypt");
    EXPECT_EQ(first[0]->Zone()->SceneName(), "Crypt");
    const auto lines = first[0]->LevelLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1]->Levels().size(), 2u);
    EXPECT_EQ(lines[0]->Levels()[0]->NextIndices(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(lines[1]->Levels()[1]->Level()->Id(), "level.shrine");
}

}  // namespace
}  // namespace tavern::testing
