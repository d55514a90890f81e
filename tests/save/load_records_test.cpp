/*
 * Loads small hand-built save files into a test world and checks which records become entities.
 * Record and Model build the two shapes a record can have, File wraps them in a root document, and
 * the fixture's Load takes the text through parsing, removal of the old entities and the rebuild.
 * A record that names something unknown or repeats a unique entity is dropped while the rest of
 * the file still loads. A component text of the wrong shape refuses the whole file, already in
 * LoadFromText.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "save/save_file_error.hpp"
#include "save_world.hpp"

namespace Storage::Testing {
namespace {

using Json = nlohmann::ordered_json;
using Components = std::vector<std::pair<std::string, std::string>>;

// Each component is stored as a string that itself holds JSON, so it is parsed a second time on
// loading. That is why an asset identifier carries inner quotes, as in "\"item.gold\"", and why a
// flag is written as "{}".
Json Record(const Components& components) {
    Json json = {{"SimpleModelJson", nullptr}, {"ComponentsJson", Json::object()}};
    for (const auto& [name, text] : components) {
        json["ComponentsJson"][name] = text;
    }
    return json;
}

// The other record shape: one text for the whole entity and null components, where Record has it
// the other way round. The library turns a braced list of string and value pairs into an object.
Json Model(const std::string& text) {
    return {{"SimpleModelJson", text}, {"ComponentsJson", nullptr}};
}

// A file of the given entries, each a list of records; with an empty record of the local
// player unless the entries hold one, as every file has.
std::string File(const std::vector<std::pair<std::string, std::vector<Json>>>& entries,
                 int version = 1) {
    Json root = {{"Version", version}, {"Contexts", Json::object()}};
    // Entries are assigned by key, so one called "Player" replaces this default and does not add a
    // second player.
    root["Contexts"]["Player"]["Entities"] = Json::array({Record({})});
    for (const auto& [id, records] : entries) {
        root["Contexts"][id]["Entities"] = records;
    }
    return root.dump();
}

// The hero unit belongs to this card, so the tests that expect a worker load the card in the same
// file.
const Components HeroCard = {{"Asset", "\"item.hero\""}, {"PrimaryItem", "{}"}};
// Has neither seed nor equipment, which must then be absent on the loaded unit.
const char* const Hero = R"({"AssetGuid":"unit.hero","Health":20.0,"Died":true,"CombatIndex":2})";

class LoadRecordsTest : public ::testing::Test {
protected:
    // The order matters: LoadFromText flags the old entities, DestroyFlagged removes them, and
    // Cleanup rebuilds from the file. Without the middle step the old entities would still be
    // counted beside the loaded ones. A SaveFileError passes through to the test.
    void Load(const std::string& text) {
        world.service->LoadFromText(text);
        world.DestroyFlagged();
        world.service->Cleanup();
    }

    bool Warned() { return !world.engine.log().Lines(engine::LogType::Warning).empty(); }

    // Declared before the world, which takes its path and is destroyed before the folder.
    TempFolder folder;
    SaveWorld world{folder.path()};
};

// The first record wins: the bar keeps its level 4 and the kitchen, on the same point, is dropped.
// Version 7 loads just as the default 1 does.
TEST_F(LoadRecordsTest, ASecondPlacementOnOnePointIsSkipped) {
    Load(File({{"Placements",
                {Record({{"Asset", "\"placement.bar\""},
                         {"OwnerPoint", "{\"Value\":\"point.bar\"}"},
                         {"Level", "{\"Value\":4}"}}),
                 Record({{"Asset", "\"placement.kitchen\""},
                         {"OwnerPoint", "{\"Value\":\"point.bar\"}"}})}}},
              7));
    ASSERT_EQ(world.contexts.placement().count(), 1);
    PlacementEntity* bar =
        GetEntityWithOwnerPoint(world.contexts.placement(), world.assets.barPoint);
    EXPECT_EQ(bar->asset()->Value, world.assets.bar);
    EXPECT_EQ(bar->level()->Value, 4);
}

// Guests are written with one empty object per guest; older files have only the capacity.
// Either way the seats come back empty with their capacity, and a malformed list refuses the
// file.
TEST_F(LoadRecordsTest, GuestsReadInEitherFormWithEmptySeats) {
    // All three texts load into the same world one after another, so a count of 1 also shows that
    // the bar of the round before was cleared.
    for (const char* guests : {"{\"Capacity\":5}", "{\"Units\":[],\"Capacity\":5}",
                               "{\"Units\":[{},{}],\"Capacity\":5}"}) {
        SCOPED_TRACE(guests);
        Load(File({{"Placements",
                    {Record({{"Asset", "\"placement.bar\""},
                             {"OwnerPoint", "{\"Value\":\"point.bar\"}"},
                             {"Guests", guests}})}}}));
        ASSERT_EQ(world.contexts.placement().count(), 1);
        PlacementEntity* bar =
            GetEntityWithOwnerPoint(world.contexts.placement(), world.assets.barPoint);
        EXPECT_EQ(bar->guests()->Capacity, 5);
        EXPECT_TRUE(bar->guests()->Units.empty());
    }
    // Units is a number here and not a list. The error comes from LoadFromText itself, before any
    // rebuild.
    EXPECT_THROW(world.service->LoadFromText(
                     File({{"Placements",
                            {Record({{"Asset", "\"placement.bar\""},
                                     {"Guests", "{\"Units\":2,\"Capacity\":5}"}})}}})),
                 SaveFileError);
}

// An empty text and the text "null" both mean that the entity lacks the component; neither is an
// error nor gives a component with zero in it.
TEST_F(LoadRecordsTest, EmptyAndNullTextsAreAbsentComponents) {
    Load(File({{"Inventory",
                {Record({{"Asset", "\"item.gold\""},
                         {"Level", ""},
                         {"Rank", "null"},
                         {"Currency", "{\"Value\":5}"}})}}}));
    ASSERT_EQ(world.contexts.inventory().count(), 1);
    InventoryEntity* gold = world.contexts.inventory().GetEntities()[0];
    EXPECT_FALSE(gold->hasLevel());
    EXPECT_FALSE(gold->hasRank());
    EXPECT_EQ(gold->currency()->Value.Value(), 5.0);
    // The record holds no owner; the load links the item to the local player.
    EXPECT_EQ(gold->player()->Entity, &world.player());
}

// Each context drops its own unknown record, and the hero card behind the unknown item still
// loads, which gives the count of 1. The lock meant for "point.gone" must not land on a known
// point.
TEST_F(LoadRecordsTest, RecordsWhoseDefinitionOrLinkIsUnknownAreSkipped) {
    Load(File(
        {{"Inventory", {Record({{"Asset", "\"item.gone\""}}), Record(HeroCard)}},
         {"Workers", {Model(R"({"AssetGuid":"unit.gone"})")}},
         {"Points", {Record({{"PlacementPoint", "{\"Value\":\"point.gone\"}"}, {"Lock", "{}"}})}},
         {"Objectives", {Record({{"Asset", "\"objective.gone\""}})}}}));
    EXPECT_EQ(world.contexts.inventory().count(), 1);
    EXPECT_EQ(world.contexts.unit().count(), 0);
    EXPECT_EQ(world.contexts.objective().count(), 0);
    EXPECT_FALSE(world.point(world.assets.barPoint).isLock());
    EXPECT_TRUE(Warned());
}

// The second model resolves to the unit that the first one made, and its health of 90 is
// discarded: 20 stays.
TEST_F(LoadRecordsTest, ASecondWorkerOfOneCardFindsTheFirstAndChangesNothing) {
    Load(File({{"Inventory", {Record(HeroCard)}},
               {"Workers", {Model(Hero), Model(R"({"AssetGuid":"unit.hero","Health":90.0})")}}}));
    ASSERT_EQ(world.contexts.unit().count(), 1);
    UnitEntity* hero = world.contexts.unit().GetEntities()[0];
    EXPECT_EQ(hero->health()->Value, 20.0f);
    EXPECT_TRUE(hero->isDied());
    EXPECT_EQ(hero->combatIndex()->Value, 2);
    EXPECT_FALSE(hero->hasSeed());  // an older file: no seed, no equipment
    EXPECT_FALSE(hero->hasEquipment());
}

// The party member has its own record, as every card's unit does in a saved run.
TEST_F(LoadRecordsTest, WorkerSetsKeepTheCardsThePlayerHasOnceEach) {
    // The sets name cards, which lead to their units. The inventory holds just item.hero, so
    // item.gold and item.helmet lead to none, and the repeated hero counts once. The capacity
    // stays 3 although one unit is left.
    Load(File({{"Inventory", {Record(HeroCard)}},
               {"Workers", {Model(Hero)}},
               {"Player",
                {Record({{"ServiceWorkers",
                          R"({"UnitAssets":["item.hero","item.gold","item.hero"],"Capacity":3})"},
                         {"CombatUnits", R"({"Assets":["item.helmet","item.hero"]})"}})}}}));
    PlayerEntity& player = world.player();
    ASSERT_EQ(player.serviceWorkers()->Units.size(), 1u);
    EXPECT_EQ(player.serviceWorkers()->Capacity, 3);
    UnitEntity* hero = *player.serviceWorkers()->Units.begin();
    // Both sets must point to the one unit that the Workers record made, not to copies of it.
    EXPECT_EQ(player.combatUnits()->Units, std::vector<UnitEntity*>{hero});
    EXPECT_EQ(world.contexts.unit().count(), 1);
}

// Of the three gold records the second primary one is skipped, while the one without the flag is a
// stack of its own, so two remain. Loot items are matched by their asset.
TEST_F(LoadRecordsTest, ADuplicatePrimaryStackOrLootItemIsSkipped) {
    Load(File(
        {{"Inventory",
          {Record(
               {{"Asset", "\"item.gold\""}, {"PrimaryItem", "{}"}, {"Currency", "{\"Value\":1}"}}),
           Record(
               {{"Asset", "\"item.gold\""}, {"PrimaryItem", "{}"}, {"Currency", "{\"Value\":2}"}}),
           Record({{"Asset", "\"item.gold\""}})}},
         {"LootItems",
          {Record({{"LootItem", "{\"Value\":\"loot.chest\"}"}}),
           Record({{"LootItem", "{\"Value\":\"loot.chest\"}"}})}}}));
    EXPECT_EQ(world.contexts.inventory().count(), 2);
    EXPECT_EQ(world.contexts.game().GetGroup(GameMatcher::AllOf({GameMatcher::LootItem()})).count(),
              1);
}

// Points are not created by a load. The record is matched by its PlacementPoint, so the entity has
// the same address before and after.
TEST_F(LoadRecordsTest, AStaticRecordPutsItsComponentsOnTheKeptEntity) {
    GameEntity& bar = world.point(world.assets.barPoint);
    Load(File({{"Points",
                {Record({{"PlacementPoint", "{\"Value\":\"point.bar\"}"},
                         {"Price", "{\"Amount\":12,\"Currency\":\"item.gold\"}"}})}}}));
    EXPECT_EQ(&world.point(world.assets.barPoint), &bar);
    EXPECT_EQ(bar.price()->Amount.Value(), 12.0);
    // The point that has a record is marked as initialised; the kitchen point, which has none in
    // the file, is not.
    EXPECT_TRUE(bar.isInit());
    EXPECT_FALSE(world.point(world.assets.kitchenPoint).isInit());
}

}  // namespace
}  // namespace Storage::Testing
