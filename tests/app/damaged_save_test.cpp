/*
 * Runs the game on saves damaged on purpose and checks what it reports, which files it leaves
 * beside the save and whether it plays at all. The suite first plays a minute and keeps the text
 * of the save this wrote; the tests put that text, or changed copies of it, into fresh folders and
 * start the game there. Changes are made on the parsed JSON through small functions that run only
 * when a case needs them. The last two tests put folders and pipes where the game expects files,
 * and there the run must end before any play.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fresh_run.hpp"
#include "run_command.hpp"
#include "tests/app/follow_tutorial.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The folder must exist already, as a stream creates none. Binary mode keeps the bytes as they
// are, which the later comparisons with the kept files rely on, and the temporary stream is closed
// on return, so a run started next reads the whole text.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct Result {
    int code;
    std::string out;
    std::string err;
};

// One run of the game in this process on the folder `data`, with both output streams caught as
// text. `minutes` is game time: 0.5 ends at the clock's [0:30].
Result Play(const fs::path& data, double minutes, bool autoplay = false) {
    RunOptions options;
    options.minutes = minutes;
    options.autoplay = autoplay;
    options.assets = TAVERN_DEFAULT_ASSETS_DIR;
    options.data = data;
    std::ostringstream out;
    std::ostringstream err;
    // A new game in place of a damaged save begins with the tutorial, which this player follows.
    TutorialFollower follower;
    const int code = RunGame(options, out, err, &follower);
    return {code, out.str(), err.str()};
}

// A save the program wrote after a minute of play, shared by the cases.
class DamagedSaveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const fs::path data = Root() / "real";
        // Process ids come round again, so a folder of an earlier run may still be there; its save
        // would be loaded in place of a new game.
        fs::remove_all(data);
        const Result first = Play(data, 1, true);
        ASSERT_EQ(first.code, 0) << first.err;
        real_ = ReadFile(data / "SavedData.dat");
    }
    static void TearDownTestSuite() {
        // With an error code, remove_all reports a failed removal without throwing, so cleaning up
        // can't fail the suite.
        std::error_code ignored;
        fs::remove_all(Root(), ignored);
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    // Within one process the path stays the same from call to call.
    static fs::path Root() {
        return fs::path(::testing::TempDir()) /
               ("tavern_damaged_saves_" + std::to_string(::getpid()));
    }

    // Filled once before the first test and only read after that. The cases change copies, so
    // their order doesn't matter.
    static std::string real_;
};

std::string DamagedSaveTest::real_;

// The record of `entry` whose asset component names `asset`.
Json& RecordOf(Json& root, const std::string& entry, const std::string& asset) {
    // Indexing a missing key adds a null, and a loop over null does nothing, so an unknown entry
    // ends at the throw below.
    for (Json& record : root["Contexts"][entry]["Entities"]) {
        // Components are stored as JSON text inside a string, so the quotes belong to the value:
        // item.gold is held as "item.gold" with its quotes, and comparing the bare name would
        // never match.
        if (record["ComponentsJson"].value("Asset", "") == "\"" + asset + "\"") {
            return record;
        }
    }
    // Throwing fails the test; returning quietly would let a case go on with an undamaged save.
    throw std::runtime_error("the real save has no " + entry + " record of " + asset);
}

using Change = std::function<void(Json& root)>;

// Parses afresh for each call, so `real` is untouched. The ordered JSON type keeps the keys in the
// order they were read.
std::string Edited(const std::string& real, const Change& change) {
    Json root = Json::parse(real);
    change(root);
    return root.dump();
}

// Sets the nested text of a component; `text` is put in as it is, so it may hold what JSON
// written by a library never does (1e999, NaN).
Change SetText(std::string entry, std::string asset, std::string component, std::string text) {
    // Captures by copy, since the function runs long after the arguments are gone. The text goes
    // in as a string value, so the outer file remains valid JSON even when the text itself, such
    // as NaN, is not.
    return [=](Json& root) { RecordOf(root, entry, asset)["ComponentsJson"][component] = text; };
}

// SetAside: the save is not loaded, a new game runs and the file is kept as .bad. Held: the save
// loads, with a value above its cap reported. Dropped: the save loads without a record, and the
// file as it was is kept as .skipped.
enum class Outcome { SetAside, Held, Dropped };

struct Damage {
    const char* what;
    // Works on the whole text and not on parsed JSON, because the oversized case appends spaces,
    // which parsing and writing again would lose.
    std::function<std::string(const std::string& real)> damage;
    Outcome outcome;
    const char* message;
};

TEST_F(DamagedSaveTest, EachDamageIsReportedTheFileKeptAndTheGamePlaysOn) {
    const auto edit = [](Change change) {
        return [change](const std::string& real) { return Edited(real, change); };
    };
    // The numbers are picked to reach different checks. 1e999 doesn't fit a double and fails as
    // the text is parsed, while 1e300 fits and is refused by its size. 1000000000 and 2000000000
    // still fit a 32-bit int, so they meet the cap. The padding alone is 64 MiB plus one byte,
    // over the limit whatever the length of the real save, and trailing spaces are valid JSON, so
    // only the size can be at fault.
    const Damage cases[] = {
        {"no local player", edit([](Json& root) { root["Contexts"].erase("Player"); }),
         Outcome::SetAside, "no record of Contexts.Player"},
        {"a player context without records",
         edit([](Json& root) { root["Contexts"]["Player"]["Entities"] = Json::array(); }),
         Outcome::SetAside, "no record of Contexts.Player"},
        {"a player context whose records are null",
         edit([](Json& root) { root["Contexts"]["Player"]["Entities"] = nullptr; }),
         Outcome::SetAside, "no record of Contexts.Player"},
        {"nested past the limit", edit([](Json& root) {
             Json deep = 1;
             // Each turn wraps the value once more: 1, [1], [[1]] and so on up to twelve arrays,
             // well past the eight levels allowed.
             for (int i = 0; i < 12; ++i) {
                 deep = Json::array({deep});
             }
             root["Version"] = deep;
         }),
         Outcome::SetAside, "nests deeper than 8 levels"},
        {"larger than the limit",
         [](const std::string& real) { return real + std::string((64u << 20) + 1, ' '); },
         Outcome::SetAside, "more than the 64 MiB a save file may hold"},
        {"a negative count",
         edit(SetText("Inventory", "item.card.barmaid", "Count", R"({"Value":-1})")),
         Outcome::SetAside, "Count.Value: -1 is negative"},
        {"an amount past the range of a double",
         edit(SetText("Inventory", "item.gold", "Currency", R"({"Value":1e999})")),
         Outcome::SetAside, "Currency: the text is no JSON: [json.exception.out_of_range.406]"},
        {"a scale past anything the game reaches",
         edit(SetText("Placements", "placement.bar", "RevenueScale", R"({"Value":1e300})")),
         Outcome::SetAside, "RevenueScale.Value: 1e+300 is beyond"},
        {"NaN", edit(SetText("Placements", "placement.bar", "BaseRevenue", R"({"Value":NaN})")),
         Outcome::SetAside, "BaseRevenue: the text is no JSON"},
        {"a guest capacity of 10^9",
         edit(SetText("Placements", "placement.bar", "Guests", R"({"Capacity":1000000000})")),
         Outcome::Held, "Placements.Guests.Capacity: 1 value was above the cap"},
        {"a making capacity of 10^9",
         edit(SetText("Placements", "placement.bar", "Workers",
                      R"({"UnitAssets":[],"Capacity":1000000000})")),
         Outcome::Held, "Placements.Workers.Capacity: 1 value was above the cap"},
        {"a card level far past its maximum",
         edit(SetText("Inventory", "item.card.barmaid", "Level", R"({"Value":2000000000})")),
         Outcome::Held, "Inventory.Level.Value: 1 value was above the cap"},
        {"an unknown card",
         edit(SetText("Inventory", "item.card.waiter", "Asset", "\"item.card.ghost\"")),
         Outcome::Dropped, "Inventory: 1 record names an unknown asset (item.card.ghost)"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        const fs::path data = Root() / "case";
        // Files kept by the case before, such as a .bad copy or a save, would otherwise count for
        // this one.
        fs::remove_all(data);
        fs::create_directories(data);
        const std::string damaged = damage.damage(real_);
        Write(data / "SavedData.dat", damaged);

        const Result run = Play(data, 0.5);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.err.find(damage.message), std::string::npos) << run.err;
        // The game played on and saved what it played.
        EXPECT_NE(run.out.find("[0:30]"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("tavern: saved"), std::string::npos) << run.out;
        switch (damage.outcome) {
            case Outcome::SetAside:
                EXPECT_NE(run.out.find("SavedData.dat could not be loaded; a new game runs"),
                          std::string::npos)
                    << run.out;
                // Compared inside EXPECT_TRUE, so a mismatch doesn't print both texts; one of them
                // is over 64 MiB.
                EXPECT_TRUE(ReadFile(data / "SavedData.dat.bad") == damaged);
                break;
            case Outcome::Held:
                EXPECT_NE(run.out.find("tavern: loaded SavedData.dat"), std::string::npos);
                break;
            case Outcome::Dropped:
                EXPECT_NE(run.out.find("tavern: loaded SavedData.dat"), std::string::npos);
                EXPECT_TRUE(ReadFile(data / "SavedData.dat.skipped") == damaged);
                break;
        }

        // A later run finds a save that loads as it is.
        const Result later = Play(data, 0.1);
        EXPECT_EQ(later.code, 0) << later.err;
        EXPECT_NE(later.out.find("tavern: loaded SavedData.dat"), std::string::npos) << later.out;
        // The first run has to have written a sound save: a capped value or an unknown record
        // still in the file would be reported again here.
        EXPECT_EQ(later.err.find("warning"), std::string::npos) << later.err;
    }
}

TEST_F(DamagedSaveTest, ABadSaveWithAGoodBackupLoadsTheBackupAndSaysThePlaySinceIsLost) {
    const fs::path data = Root() / "backup";
    fs::remove_all(data);
    fs::create_directories(data);
    // Well-formed JSON with no player in it, so it parses but can't be loaded, and the backup has
    // to step in.
    Write(data / "SavedData.dat", "{\"Version\":1,\"Contexts\":{}}");
    Write(data / "SavedData.dat.bak", real_);

    const Result run = Play(data, 0.1);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("tavern: loaded the backup SavedData.dat.bak"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("SavedData.dat does not load"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the play since the backup SavedData.dat.bak was written is lost"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(data / "SavedData.dat.bad"), "{\"Version\":1,\"Contexts\":{}}");
}

// A folder under a name the save is written through would fail the save after the play.
TEST_F(DamagedSaveTest, ASaveFileThatIsAFolderStopsTheRunBeforeItPlays) {
    for (const char* name :
         {"SavedData.dat", "SavedData.dat.bak", "SavedData.dat.tmp", "SavedData.dat.bak.tmp"}) {
        SCOPED_TRACE(name);
        const fs::path data = Root() / "folder";
        fs::remove_all(data);
        fs::create_directories(data);
        Write(data / "SavedData.dat", real_);
        // For SavedData.dat this removes the real save to make room for the folder. For the other
        // names there is nothing to remove, which is no error, and the save stays.
        fs::remove(data / name);
        fs::create_directories(data / name);
        const Result run = Play(data, 0.5);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(std::string(name) + " is not a file"), std::string::npos) << run.err;
        // The clock in front of the lines of play starts with "[0:", so its absence shows that no
        // play was reported.
        EXPECT_EQ(run.out.find("[0:"), std::string::npos) << run.out;
        // Under the first name the path is now a folder, with no save left to compare.
        if (std::string(name) != "SavedData.dat") {
            EXPECT_EQ(ReadFile(data / "SavedData.dat"), real_);
        }
    }
}

// Opening a named pipe would block the start until something opened its other end, and a
// folder would fail the first analytics event mid-run.
TEST_F(DamagedSaveTest, AnAnalyticsOrRemoteValuesFileThatIsNoFileStopsTheRunBeforeItPlays) {
    for (const char* name : {"analytics.jsonl", "remote_config.json"}) {
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(name) + (pipe ? " pipe" : " folder"));
            const fs::path data = Root() / "other";
            fs::remove_all(data);
            fs::create_directories(data);
            // With a sound save in place, the folder or pipe is the only thing that can stop the
            // run.
            Write(data / "SavedData.dat", real_);
            if (pipe) {
                // Without the pipe the name would simply be absent, and the case would test an
                // ordinary start.
                ASSERT_EQ(::mkfifo((data / name).c_str(), 0600), 0);
            } else {
                fs::create_directories(data / name);
            }
            const Result run = Play(data, 0.5);
            EXPECT_EQ(run.code, 1);
            EXPECT_NE(run.err.find(std::string(name) + " is not a file"), std::string::npos)
                << run.err;
            EXPECT_EQ(run.out.find("[0:"), std::string::npos) << run.out;
            EXPECT_EQ(ReadFile(data / "SavedData.dat"), real_);
        }
    }
}

}  // namespace
}  // namespace tavern::app
