/*
 * Pins the exact text of a save: which keys appear, in what order, and how each kind of value is
 * spelled. Each test alters a fresh world, takes the text from the saved file or from Document in
 * memory, and parses it with ordered_json, which keeps keys in written order so that Keys can
 * check it. Component values are strings holding JSON of their own, so they are compared as text
 * with their inner quotes. A changed spelling fails here even where saving and loading again would
 * still agree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "save/save_document.hpp"
#include "save_world.hpp"

namespace Storage::Testing {
namespace {

using Json = nlohmann::ordered_json;

// Binary mode passes line-end bytes through unchanged, which the search for a newline relies on. A
// file that cannot be opened gives an empty string, and Json::parse then throws.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

class SaveFileFormatTest : public ::testing::Test {
protected:
    // The folder is declared before the world because the world's constructor needs its path; it
    // is also destroyed after the world, so files are removed once the engine is gone.
    TempFolder folder;
    SaveWorld world{folder.path()};
};

TEST_F(SaveFileFormatTest, TheDocumentListsTheTenEntriesInTableOrder) {
    world.service->Persist();
    const std::string text = ReadFile(folder.path() / "SavedData.dat");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json root = Json::parse(text);
    EXPECT_EQ(Keys(root), (std::vector<std::string>{"Version", "Contexts"}));
    EXPECT_EQ(root["Version"], 1);
    EXPECT_EQ(Keys(root["Contexts"]),
              (std::vector<std::string>{"Inventory", "Workers", "Player", "Points", "Placements",
                                        "Unit_Cleanup", "Inventory_Cleanup", "Objectives",
                                        "LootItems", "Camera"}));
    // Cleanup-only entries hold null; an entry whose group is empty an empty list.
    EXPECT_TRUE(root["Contexts"]["Unit_Cleanup"]["Entities"].is_null());
    EXPECT_TRUE(root["Contexts"]["Inventory_Cleanup"]["Entities"].is_null());
    EXPECT_EQ(root["Contexts"]["Placements"]["Entities"], Json::array());
    // The camera record keeps its value in SimpleModelJson and has null components; an inventory
    // record is the other way round.
    EXPECT_EQ(Keys(root["Contexts"]["Camera"]["Entities"][0]),
              (std::vector<std::string>{"SimpleModelJson", "ComponentsJson"}));
    EXPECT_TRUE(root["Contexts"]["Camera"]["Entities"][0]["ComponentsJson"].is_null());
}

TEST_F(SaveFileFormatTest, AnItemIsWrittenWithExactlyTheComponentsItHolds) {
    InventoryEntity* wallet = world.contexts.inventory().CreateEntity();
    wallet->AddAsset(world.assets.gold);
    wallet->AddCurrency(Core::Types::CurrencyNumber(1250.5));
    wallet->isPrimaryItem(true);
    // The link to the player is held by the entity but has no key in the expected record.
    wallet->AddPlayer(&world.player());

    const Json root = Json::parse(world.Document());
    const Json& record = root["Contexts"]["Inventory"]["Entities"][0];
    EXPECT_TRUE(record["SimpleModelJson"].is_null());
    // An asset is written as its registry identifier and a flag as an empty object. Comparing the
    // dump checks key order and the absence of further keys in one step.
    EXPECT_EQ(record["ComponentsJson"].dump(),
              R"({"Asset":"\"item.gold\"","Currency":"{\"Value\":1250.5}","PrimaryItem":"{}"})");
}

TEST_F(SaveFileFormatTest, StoredComponentsFollowTheTableOrderNotTheOrderTheyWereAdded) {
    PlacementEntity* bar = world.contexts.placement().CreateEntity();
    // The order of adding is deliberately unlike the stored one: Workers is added first but
    // written sixth, and Asset is added next to last but written first.
    bar->AddWorkers({}, 2);
    ecs::OrderedSet<UnitEntity*> seated;
    // The set holds each unit once, so two guests need two separate entities.
    seated.insert(world.contexts.unit().CreateEntity());
    seated.insert(world.contexts.unit().CreateEntity());
    bar->AddGuests(std::move(seated), 6);
    bar->AddPrice(Core::Types::CurrencyNumber(40), world.assets.gold);
    bar->AddLevel(3);
    bar->AddOwnerPoint(world.assets.barPoint);
    bar->AddAsset(world.assets.bar);
    bar->AddItemMakingRank(2);

    const Json root = Json::parse(world.Document());
    const Json& components = root["Contexts"]["Placements"]["Entities"][0]["ComponentsJson"];
    EXPECT_EQ(Keys(components), (std::vector<std::string>{"Asset", "OwnerPoint", "Level", "Price",
                                                          "Guests", "Workers", "ItemMakingRank"}));
    EXPECT_EQ(components["OwnerPoint"], "{\"Value\":\"point.bar\"}");
    // A currency amount is written as a floating-point number, so 40 becomes 40.0, while the
    // integer Capacity below stays 6.
    EXPECT_EQ(components["Price"], "{\"Amount\":40.0,\"Currency\":\"item.gold\"}");
    EXPECT_EQ(components["Guests"], "{\"Units\":[{},{}],\"Capacity\":6}")
        << "one empty object per guest";
    EXPECT_EQ(components["Workers"], "{\"UnitAssets\":[],\"Capacity\":2}");
}

TEST_F(SaveFileFormatTest, ThePlayerRecordHoldsItsKeyValueStorageAndLastLeave) {
    PlayerEntity& player = world.player();
    // Naming the 64-bit integer type fixes which kind of value is stored; the text then shows 4,
    // not 4.0.
    player.ReplaceKeyValueStorage(
        {{"TutorialStep", StorageValue(std::in_place_type<std::int64_t>, 4)}});
    world.clock.SetOffset(std::chrono::minutes(-150));
    // Saving is what stamps LastLeave. Document would leave it out here, because the fresh player
    // has none; Rank comes from the world's constructor.
    world.service->Persist();

    const Json root = Json::parse(ReadFile(world.service->SaveFilePath()));
    const Json& components = root["Contexts"]["Player"]["Entities"][0]["ComponentsJson"];
    EXPECT_EQ(Keys(components), (std::vector<std::string>{"Rank", "LastLeave", "KeyValueStorage"}));
    // An offset of -150 minutes is -02:30, so the clock's moment of 12:00 UTC is written as 09:30
    // local time with the offset beside it.
    EXPECT_EQ(components["LastLeave"], "{\"Time\":\"2024-03-10T09:30:00-02:30\"}");
    EXPECT_EQ(components["KeyValueStorage"], "{\"Map\":{\"TutorialStep\":4}}");
}

TEST_F(SaveFileFormatTest, AFlagTheEntityLacksIsLeftOutAndNoStoredComponentsGiveAnEmptyObject) {
    GameEntity* loot = world.contexts.game().CreateEntity();
    loot->AddLootItem(world.assets.chest);
    world.point(world.assets.barPoint).isLock(true);

    const Json root = Json::parse(world.Document());
    EXPECT_EQ(root["Contexts"]["LootItems"]["Entities"][0]["ComponentsJson"].dump(),
              R"({"LootItem":"{\"Value\":\"loot.chest\"}"})");
    // The world's constructor creates the bar point before the kitchen point, hence indexes 0 and
    // 1. Their Id components are not among the stored keys.
    const Json& points = root["Contexts"]["Points"]["Entities"];
    EXPECT_EQ(points[0]["ComponentsJson"].dump(),
              R"({"PlacementPoint":"{\"Value\":\"point.bar\"}","Lock":"{}"})");
    EXPECT_EQ(points[1]["ComponentsJson"].dump(),
              R"({"PlacementPoint":"{\"Value\":\"point.kitchen\"}"})");
}

TEST_F(SaveFileFormatTest, TheCameraIsStoredAsThePositionOfItsParent) {
    // Only the rig is moved. The camera's own offset of (0, 10, -5) below it must not show up in
    // the stored position.
    world.cameraRig->transform().SetPosition(glm::vec3(3.5f, 0, -2));
    const Json root = Json::parse(world.Document());
    EXPECT_EQ(root["Contexts"]["Camera"]["Entities"][0]["SimpleModelJson"],
              "{\"Position\":{\"x\":3.5,\"y\":0.0,\"z\":-2.0}}");
}

}  // namespace
}  // namespace Storage::Testing
