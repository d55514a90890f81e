#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "rich_state.hpp"
#include "save/save_file_error.hpp"

namespace Storage::Testing {
namespace {

using Json = nlohmann::ordered_json;

// The disk, except that the process is "killed" at a chosen step: the call raises instead of
// completing, and nothing after it runs.
class KilledFiles : public FileOperations {
public:
    // Dies instead of renaming a file onto a path whose name ends with `suffix`.
    std::optional<std::string> killRenameOnto;
    // Dies half way through writing a file whose name ends with `suffix`.
    std::optional<std::string> killWriteOf;
    // Refuses, as a full disk does, to write a file whose name ends with `suffix`.
    std::optional<std::string> refuseWriteOf;

    void WriteDurably(const std::filesystem::path& file, std::string_view text) override {
        if (refuseWriteOf && file.filename().string().ends_with(*refuseWriteOf)) {
            throw SaveFileError("cannot write " + file.string() + ": No space left on device");
        }
        if (killWriteOf && file.filename().string().ends_with(*killWriteOf)) {
            FileOperations::WriteDurably(file, text.substr(0, text.size() / 2));
            throw std::runtime_error("killed while writing " + file.string());
        }
        FileOperations::WriteDurably(file, text);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (killRenameOnto && to.filename().string().ends_with(*killRenameOnto)) {
            throw std::runtime_error("killed before renaming " + from.string());
        }
        FileOperations::Rename(from, to);
    }
};

std::string ReadFile(const std::filesystem::path& file) {
    return FileOperations().ReadAll(file);
}

// A first run saved state S1; a second run changed it to S2 and saves again.
class DurabilityTest : public ::testing::Test {
protected:
    DurabilityTest() {
        {
            SaveWorld first(folder.path());
            BuildRichState(first);
            first.service->Persist();
            stateOne = first.Document();
        }
        second = std::make_unique<SaveWorld>(folder.path(), &files);
        second->LoadAndRebuild();
        second->player().ReplaceRank(30);
        second->player().ReplaceDungeonLevel(8);
    }

    // What a third run of the game loads from the folder.
    std::string Reload() {
        SaveWorld third(folder.path());
        third.LoadAndRebuild();
        return third.Document();
    }

    TempFolder folder;
    KilledFiles files;
    std::string stateOne;
    std::unique_ptr<SaveWorld> second;
};

TEST_F(DurabilityTest, KilledBetweenTheTemporaryFileAndTheRenameThePreviousStateLoads) {
    files.killRenameOnto = "SavedData.dat";
    EXPECT_THROW(second->service->Persist(), std::runtime_error);
    EXPECT_EQ(Expand(Reload()), Expand(stateOne));

    // The next save goes through and replaces it.
    files.killRenameOnto.reset();
    second->service->Persist();
    const std::string stateTwo = second->Document();
    EXPECT_EQ(Expand(Reload()), Expand(stateTwo));
}

TEST_F(DurabilityTest, KilledAtAnyOtherStepOfTheWriteALoadableFileRemains) {
    for (const char* step : {"SavedData.dat.tmp", "SavedData.dat.bak.tmp"}) {
        SCOPED_TRACE(step);
        files.killWriteOf = step;
        EXPECT_THROW(second->service->Persist(), std::runtime_error);
        files.killWriteOf.reset();
        EXPECT_EQ(Expand(Reload()), Expand(stateOne));
    }
    files.killRenameOnto = "SavedData.dat.bak";
    EXPECT_THROW(second->service->Persist(), std::runtime_error);
    EXPECT_EQ(Expand(Reload()), Expand(stateOne));
}

TEST_F(DurabilityTest, ACorruptFileGivesWayToTheBackupAndIsKeptAside) {
    second->service->Persist();  // the file holds S2, the backup S1
    const std::filesystem::path file = second->service->SaveFilePath();
    const std::string stateTwo = ReadFile(file);
    FileOperations().WriteDurably(file, stateTwo.substr(0, stateTwo.size() / 3));

    SaveWorld third(folder.path());
    BuildRichState(third);
    third.player().ReplaceRank(77);
    ASSERT_TRUE(third.service->Load());
    third.DestroyFlagged();
    third.service->Cleanup();
    EXPECT_EQ(Expand(third.Document()), Expand(stateOne));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"SavedData.dat.bad", "SavedData.dat.bak"}));
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.bad"),
              stateTwo.substr(0, stateTwo.size() / 3));
    EXPECT_FALSE(third.engine.log().Lines(engine::LogType::Error).empty());

    // Saving again keeps the good backup: no file was replaced.
    third.service->Persist();
    EXPECT_EQ(Expand(ReadFile(folder.path() / "SavedData.dat.bak")), Expand(stateOne));
}

// The file on disk no longer loads when the game saves (damaged since this run wrote it): it
// is no backup to fall back on, so it is kept aside and the good backup stays.
TEST_F(DurabilityTest, AFileDamagedSinceTheLastSaveIsKeptAsideAndNeverBecomesTheBackup) {
    second->service->Persist();  // the file holds S2, the backup S1
    const std::filesystem::path file = second->service->SaveFilePath();
    const std::string stateTwo = ReadFile(file);
    const std::string damaged = stateTwo.substr(0, stateTwo.size() / 3);
    FileOperations().WriteDurably(file, damaged);

    second->player().ReplaceRank(31);
    second->service->Persist();
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"SavedData.dat", "SavedData.dat.bad",
                                                        "SavedData.dat.bak"}));
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.bad"), damaged);
    EXPECT_EQ(Expand(ReadFile(folder.path() / "SavedData.dat.bak")), Expand(stateOne));
    EXPECT_EQ(Expand(Reload()), Expand(second->Document()));

    // A file damaged again is kept beside the first one, never over it.
    const std::string damagedAgain = ReadFile(file).substr(0, 100);
    FileOperations().WriteDurably(file, damagedAgain);
    second->service->Persist();
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.bad"), damaged);
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.bad2"), damagedAgain);
}

TEST_F(DurabilityTest, WithNoFileThatLoadsNothingIsClearedAndANewGameBegins) {
    second->service->Persist();
    for (const char* name : {"SavedData.dat", "SavedData.dat.bak"}) {
        FileOperations().WriteDurably(folder.path() / name, "{\"Contexts\": {\"Player\": 5}}");
    }
    SaveWorld third(folder.path());
    BuildRichState(third);
    const std::string before = third.Document();
    EXPECT_FALSE(third.service->Load());
    EXPECT_FALSE(third.service->IsLoading());
    EXPECT_EQ(third.Document(), before);
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"SavedData.dat.bad", "SavedData.dat.bak.bad"}));
    third.service->Persist();
    EXPECT_TRUE(third.service->Loads(ReadFile(third.service->SaveFilePath())));
}

TEST_F(DurabilityTest, AFileThatIsNotASaveFileIsRefusedBeforeAnythingIsCleared) {
    const std::string good = ReadFile(second->service->SaveFilePath());
    Json broken = Json::parse(good);
    broken["Contexts"]["Player"]["Entities"][0]["ComponentsJson"]["Rank"] = "{\"Value\":\"high\"}";
    Json unparsable = Json::parse(good);
    unparsable["Contexts"]["Placements"]["Entities"][0]["ComponentsJson"]["Level"] = "{\"Value\":";
    const std::string before = second->Document();
    for (const std::string& text :
         {std::string(""), std::string("null"), std::string("[1,2]"), good.substr(0, 100),
          std::string("{\"Version\":1}"), std::string("{\"Contexts\":[]}"),
          std::string("{\"Contexts\":{\"Inventory\":{\"Entities\":{}}}}"),
          std::string("{\"Contexts\":{\"Inventory\":{\"Entities\":[7]}}}"),
          std::string("{\"Contexts\":{\"Camera\":{\"Entities\":[{\"SimpleModelJson\":{}}]}}}"),
          broken.dump(), unparsable.dump()}) {
        SCOPED_TRACE(text.substr(0, 120));
        EXPECT_THROW(second->service->LoadFromText(text), SaveFileError);
        EXPECT_FALSE(second->service->IsLoading());
        EXPECT_EQ(second->Document(), before);
    }
}

TEST_F(DurabilityTest, ARebuildThatFailsPartWayLocksSavingForTheSession) {
    second->service->Persist();
    const std::string saved = ReadFile(second->service->SaveFilePath());
    auto& placements =
        second->contexts.placement().GetGroup(PlacementMatcher::AllOf({PlacementMatcher::Level()}));
    auto failing =
        placements.OnEntityAdded.Subscribe([](auto&, PlacementEntity*, int, ecs::IComponent*) {
            throw std::runtime_error("listener");
        });
    ASSERT_TRUE(second->service->Load());
    second->DestroyFlagged();
    EXPECT_THROW(second->service->Cleanup(), std::runtime_error);
    failing.Unsubscribe();

    EXPECT_TRUE(second->service->IsSaveLocked());
    EXPECT_THROW(second->service->Persist(), SaveRefusedError);
    EXPECT_EQ(ReadFile(second->service->SaveFilePath()), saved);
}

TEST_F(DurabilityTest, AClearingThatFailsPartWayLocksSavingForTheSession) {
    second->service->Persist();
    const std::string saved = ReadFile(second->service->SaveFilePath());
    auto& flagged = second->contexts.placement().GetGroup(
        PlacementMatcher::AllOf({PlacementMatcher::Destroyed()}));
    auto failing =
        flagged.OnEntityAdded.Subscribe([](auto&, PlacementEntity*, int, ecs::IComponent*) {
            throw std::runtime_error("listener");
        });
    EXPECT_THROW(second->service->Load(), std::runtime_error);
    failing.Unsubscribe();

    EXPECT_TRUE(second->service->IsSaveLocked());
    EXPECT_THROW(second->service->Persist(), SaveRefusedError);
    EXPECT_EQ(ReadFile(second->service->SaveFilePath()), saved);
}

// The saved file with its first inventory record naming an asset the content does not have.
std::string WithUnknownAsset(const std::string& saved, const std::string& asset) {
    Json edited = Json::parse(saved);
    edited["Contexts"]["Inventory"]["Entities"][0]["ComponentsJson"]["Asset"] = "\"" + asset + "\"";
    return edited.dump();
}

// Each load that drops records keeps the file as it was loaded under a name of its own: a later
// one never writes over the copy of an earlier one.
TEST_F(DurabilityTest, EachLoadThatDropsRecordsKeepsItsOwnCopy) {
    second->service->Persist();
    const std::filesystem::path file = second->service->SaveFilePath();
    const std::string saved = ReadFile(file);
    const std::string loads[] = {WithUnknownAsset(saved, "item.gone"),
                                 WithUnknownAsset(saved, "item.lost")};
    for (const std::string& text : loads) {
        FileOperations().WriteDurably(file, text);
        SaveWorld next(folder.path());
        ASSERT_TRUE(next.service->Load());
        next.DestroyFlagged();
        next.service->Cleanup();
        ASSERT_TRUE(next.service->LastLoad().skippedCopy);
    }
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.skipped"), loads[0]);
    EXPECT_EQ(ReadFile(folder.path() / "SavedData.dat.skipped2"), loads[1]);
}

// A load that drops records naming unknown assets first keeps the file as it was loaded; when
// that copy cannot be written, no save may drop those records for good.
TEST_F(DurabilityTest, WithoutTheCopyOfADroppingLoadNothingIsSaved) {
    second->service->Persist();
    const std::filesystem::path file = second->service->SaveFilePath();
    const std::string withUnknown = WithUnknownAsset(ReadFile(file), "item.gone");
    FileOperations().WriteDurably(file, withUnknown);

    files.refuseWriteOf = ".copy.tmp";
    SaveWorld third(folder.path(), &files);
    ASSERT_TRUE(third.service->Load());
    third.DestroyFlagged();
    third.service->Cleanup();
    ASSERT_FALSE(third.service->LastLoad().unknownAssets.empty());
    EXPECT_FALSE(third.service->LastLoad().skippedCopy);
    EXPECT_TRUE(third.service->IsSaveLocked());
    EXPECT_THROW(third.service->Persist(), SaveRefusedError);
    EXPECT_EQ(ReadFile(file), withUnknown);
}

TEST_F(DurabilityTest, NonFiniteAmountsAreWrittenAsValidJson) {
    InventoryEntity* gold = nullptr;
    for (InventoryEntity* item : second->contexts.inventory().GetEntities()) {
        if (item->asset()->Value == second->assets.gold) {
            gold = item;
        }
    }
    ASSERT_NE(gold, nullptr);
    gold->ReplaceCurrency(Core::Types::CurrencyNumber(std::numeric_limits<double>::quiet_NaN()));
    second->player().ReplaceLastPrice(
        Core::Types::CurrencyNumber(std::numeric_limits<double>::infinity()));
    second->service->Persist();
    const std::string text = ReadFile(second->service->SaveFilePath());
    EXPECT_TRUE(second->service->Loads(text));
    EXPECT_EQ(text.find("NaN"), std::string::npos);
    EXPECT_EQ(text.find("Infinity"), std::string::npos);
}

}  // namespace
}  // namespace Storage::Testing
