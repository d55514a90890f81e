/*
 * Plays whole games through RunGame and checks three things: the exit code, the text on the two
 * streams and the files left on disk. Options and Run do the setup and the start, and the tests
 * then search out_ and err_ for messages or read numbers out of the progress lines. Some tests
 * play on the default assets and follow the save from one run to the next. The rest put something
 * wrong in the way, often in a copy of the assets inside the test's own folder, and check how it
 * is reported and which files survive.
 */
#include "run_command.hpp"

#include "fresh_run.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new object for each test, so root_ lasts for one test, while every Run
// inside that test shares it.
class RunCommandTest : public ::testing::Test {
protected:
    RunCommandTest() {
        // The info is there to read because the fixture is constructed while its test is already
        // the current one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of the suite from different checkouts apart.
        root_ = fs::path(::testing::TempDir()) /
                (std::string("tavern_app_") + info->name() + "_" + std::to_string(::getpid()));
        // This overload throws, so a leftover folder that cannot be cleared stops the test instead
        // of letting an old save be loaded as if it were new.
        fs::remove_all(root_);
        // Only root_ is made here. The data folder stays missing unless a test creates it, so a
        // first run also has to cope with that.
        fs::create_directories(root_);
    }
    ~RunCommandTest() override {
        // A destructor that throws ends the process, so a failed cleanup is dropped through the
        // error code.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // The data folder depends on root_ alone, so two calls within one test lead to the same save
    // even when minutes and autoplay differ. Fields not set here, such as the seed, keep their
    // defaults.
    RunOptions Options(double minutes, bool autoplay) const {
        RunOptions options;
        options.minutes = minutes;
        options.autoplay = autoplay;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = root_ / "data";
        return options;
    }

    // Empties both streams first, so they hold the latest run only. A test that needs the text of
    // an earlier run must copy it before calling this again.
    int Run(const RunOptions& options) {
        out_.str({});
        err_.str({});
        return RunGame(options, out_, err_);
    }

    // Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The progress line of the game minute `clock` ("[5:00] ..."), or "" when there is none.
std::string ProgressLine(const std::string& out, const std::string& clock) {
    // The brackets are part of the search: without them "1:00" would also be found inside
    // "[11:00]".
    const std::size_t start = out.find("[" + clock + "]");
    // If no newline follows, find gives npos and substr cuts the oversized length down to the rest
    // of the text.
    return start == std::string::npos ? std::string()
                                      : out.substr(start, out.find('\n', start) - start);
}

// The placements a new game starts with (bar, table and kitchen).
constexpr double kNewGamePlacements = 3;

// The number that follows `label` in `line`, or -1.
double NumberAfter(const std::string& line, const std::string& label) {
    // With "served " as label, "served 12, ..." gives 12, as stod stops at the first character
    // that is not part of a number. A label followed by no number makes stod throw; only a missing
    // label gives -1, which fails the checks for a value above zero.
    const std::size_t at = line.find(label);
    return at == std::string::npos ? -1.0 : std::stod(line.substr(at + label.size()));
}

TEST_F(RunCommandTest, FiveAutoplayedMinutesGrowTheTavernAndASecondRunLoadsTheSave) {
    const RunOptions options = Options(5, true);
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string first = out_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_NE(first.find("tavern: new game"), std::string::npos) << first;
    const std::string start = ProgressLine(first, "1:00");
    const std::string end = ProgressLine(first, "5:00");
    // Both lines must exist before numbers are compared, since an empty line would read as -1 for
    // every label.
    ASSERT_FALSE(start.empty()) << first;
    ASSERT_FALSE(end.empty()) << first;
    // Guests were served and paid, the autoplayer built and levelled placements, and the
    // reviews raised the player's rank.
    EXPECT_GT(NumberAfter(end, "served "), NumberAfter(start, "served "));
    EXPECT_GT(NumberAfter(end, "reviews "), 0);
    // Rewards can pay for every site within the first minute, so the growth is counted from
    // the new game's placements.
    EXPECT_GT(NumberAfter(end, "placements "), kNewGamePlacements) << end;
    EXPECT_GT(NumberAfter(end, "rank "), 1) << end;
    ASSERT_TRUE(fs::exists(options.data / "SavedData.dat"));

    // The same options mean the same data folder, so this run finds the save checked just above.
    ASSERT_EQ(Run(options), 0) << err_.str();
    const std::string second = out_.str();
    EXPECT_NE(second.find("tavern: loaded SavedData.dat"), std::string::npos) << second;
    // Only the line is looked for, not an amount, because hardly any time passes between the two
    // runs.
    EXPECT_NE(second.find("tavern: offline revenue for the time away: "), std::string::npos)
        << second;
    // The loaded tavern goes on where the first run stopped.
    EXPECT_GE(NumberAfter(ProgressLine(second, "1:00"), "placements "),
              NumberAfter(end, "placements "))
        << second;
}

// A first run makes the save, LeftLongAgo is applied to it, and a short second run without
// autoplay loads it. Unlike the test above, this one needs the reported revenue to be greater than
// zero.
TEST_F(RunCommandTest, TheTimeAwayIsPaidAsOfflineRevenueWhenTheSaveIsLoaded) {
    const RunOptions options = Options(2, true);
    ASSERT_EQ(Run(options), 0) << err_.str();
    LeftLongAgo(options.data / "SavedData.dat");

    ASSERT_EQ(Run(Options(0.5, false)), 0) << err_.str();
    const std::string out = out_.str();
    EXPECT_NE(out.find("tavern: loaded SavedData.dat"), std::string::npos) << out;
    EXPECT_GT(NumberAfter(out, "offline revenue for the time away: "), 0) << out;
}

TEST_F(RunCommandTest, ADataPathThatIsAFileIsReportedAndKept) {
    RunOptions options = Options(1, false);
    // The data path now names a regular file. The run must refuse it with exit code 1 and leave
    // its content as it was, since it may be something the user wants to keep.
    options.data = root_ / "not-a-folder";
    { std::ofstream(options.data) << "precious"; }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("is not a folder"), std::string::npos) << err_.str();
    EXPECT_EQ(Read(options.data), "precious");
}

TEST_F(RunCommandTest, AnUnreadableSaveIsKeptAsideAndANewGameRuns) {
    const RunOptions options = Options(0.5, false);
    fs::create_directories(options.data);
    { std::ofstream(options.data / "SavedData.dat") << "not a save{"; }
    // A broken save does not end the run as a broken asset does: the exit code is 0, though the
    // error stream still mentions the problem.
    ASSERT_EQ(Run(options), 0) << err_.str();
    EXPECT_NE(out_.str().find("SavedData.dat could not be loaded; a new game runs"),
              std::string::npos)
        << out_.str();
    EXPECT_NE(err_.str().find("game error"), std::string::npos) << err_.str();
    // The old bytes must survive unchanged under the .bad name, while a save of the new game takes
    // the usual name.
    EXPECT_EQ(Read(options.data / "SavedData.dat.bad"), "not a save{");
    EXPECT_TRUE(fs::exists(options.data / "SavedData.dat"));
}

TEST_F(RunCommandTest, AMissingAssetFolderIsReported) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "nowhere";
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("nowhere"), std::string::npos) << err_.str();
}

// The replaced file is valid JSON, so the complaint has to come from reading the field, whose text
// "fast" is refused, and not from the JSON parser.
TEST_F(RunCommandTest, ABadAssetNamesItsFileAndField) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    {
        std::ofstream(options.assets / "content" / "installers" / "installers.json")
            << R"([{"type": "CoreInstaller", "id": "installer.core", "fields": {"_fixedFPS": "fast"}}])";
    }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("installers.json"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("_fixedFPS"), std::string::npos) << err_.str();
}

// The refused card is the first in the list, hence index 0 in the expected field name. The run has
// to stop before it writes a save.
TEST_F(RunCommandTest, ABadStartingCardIsNamedWithItsField) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    { std::ofstream(options.assets / "new_game.json") << R"({"startingCards": ["item.gold"]})"; }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("new_game.json"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("startingCards[0]"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(options.data / "SavedData.dat"));
}

// Content mistakes that a run would otherwise meet only mid-game (a crash at the first guest
// or card screen, a battle that cannot load its scene): each is refused before the game
// starts, naming its file and field, and no save is written.
TEST_F(RunCommandTest, AMistakeAGameWouldMeetLaterIsRefusedAtStart) {
    // One edit to a content file: the first occurrence of `from` becomes `to`, and an empty `to`
    // deletes it. `field` is text the error must contain, which in the last case is the
    // installer's name and not a field.
    struct Case {
        const char* label;
        const char* file;  // under content/
        const char* from;
        const char* to;
        const char* field;
    };
    // Each `from` must match the default assets character for character, line breaks and
    // indentation included, so reformatting those files means updating this table. The edits leave
    // valid JSON behind, so that the content check is what refuses them.
    const Case cases[] = {
        {"a zone's scene misspelt", "dungeon/zones.json", R"("_sceneName": "Cellar")",
         R"("_sceneName": "Celar")", "_sceneName"},
        {"a placement without its scene object", "placements/placements.json",
         R"("GameObjectTarget": "object.table")", R"("GameObjectTarget": null)",
         "GameObjectTarget"},
        {"a card without a rarity", "units/workers.json",
         R"("HasRarity": true, "RarityValue": "rarity.common",
    "HasPrice": true, "PriceAmount": 20)",
         R"("HasPrice": true, "PriceAmount": 20)", "HasRarity"},
        {"a card switched to a rarity it does not name", "units/workers.json",
         R"("HasRarity": true, "RarityValue": "rarity.common",
    "HasPrice": true, "PriceAmount": 20)",
         R"("HasRarity": true, "RarityValue": null,
    "HasPrice": true, "PriceAmount": 20)",
         "RarityValue"},
        {"a bar with seats and workers and no scene object", "placements/placements.json",
         R"("HasGameObject": true, "GameObjectTarget": "object.bar",)", "", "HasGameObject"},
        {"a kitchen whose cook has nothing to make", "placements/placements.json",
         R"("HasItemMaking": true, "ItemMakingDuration": 6,)", "", "HasItemMaking"},
        {"an installer without a system its feature runs", "installers/installers.json",
         R"("system.generic_reward", )", "", R"(installer "installer.meta")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunOptions options = Options(1, true);
        options.assets = root_ / "assets";
        // The cases share one folder. Without this, the previous case's edit would still be there,
        // and fs::copy would fail on files that already exist.
        fs::remove_all(options.assets);
        fs::remove_all(options.data);
        fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
        const fs::path file = options.assets / "content" / c.file;
        std::string text = Read(file);
        const std::size_t at = text.find(c.from);
        // If the text is gone from the assets, the test stops here rather than running them
        // unedited.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        { std::ofstream(file, std::ios::binary) << text; }
        EXPECT_EQ(Run(options), 1);
        EXPECT_NE(err_.str().find(file.string()), std::string::npos) << err_.str();
        EXPECT_NE(err_.str().find(c.field), std::string::npos) << err_.str();
        EXPECT_FALSE(fs::exists(options.data / "SavedData.dat"));
    }
}

// A named pipe would block the start until something writes to it.
TEST_F(RunCommandTest, ANewGameFileThatIsAFolderOrAPipeIsNamed) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        RunOptions options = Options(1, false);
        options.assets = root_ / "assets";
        fs::remove_all(options.assets);
        fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
        const fs::path file = options.assets / "new_game.json";
        // The copy brought a regular file of this name, and neither mkfifo nor create_directories
        // can put something else in its place while it exists.
        fs::remove(file);
        if (pipe) {
            // Nothing opens the pipe for writing, so a start that tried to read it would hang the
            // test rather than fail it. Mode 0600 lets the owner read it, so missing permission is
            // not the reason for the refusal.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_directories(file);
        }
        EXPECT_EQ(Run(options), 1);
        EXPECT_NE(err_.str().find(file.string() + ": cannot be read"), std::string::npos)
            << err_.str();
        EXPECT_FALSE(fs::exists(options.data / "SavedData.dat"));
    }
}

// The card list is there only to keep the rest of the file ordinary, leaving startingGems as the
// one thing to object to. The expected text fixes the order of the message: file, field, reason.
TEST_F(RunCommandTest, AnUnknownFieldOfTheNewGameIsNamed) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    {
        std::ofstream(options.assets / "new_game.json")
            << R"({"startingCards": ["item.card.barmaid"], "startingGems": 50})";
    }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("new_game.json: field startingGems: unknown field"),
              std::string::npos)
        << err_.str();
    EXPECT_FALSE(fs::exists(options.data / "SavedData.dat"));
}

// The table breaks off after the colon, so it is not even valid JSON, and the message has to say
// which file that was.
TEST_F(RunCommandTest, ABadLocalisationTableIsNamed) {
    RunOptions options = Options(1, false);
    options.assets = root_ / "assets";
    fs::copy(TAVERN_DEFAULT_ASSETS_DIR, options.assets, fs::copy_options::recursive);
    { std::ofstream(options.assets / "localisation" / "en.json") << "{\"game.title\": "; }
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err_.str().find("en.json"), std::string::npos) << err_.str();
}

}  // namespace
}  // namespace tavern::app
