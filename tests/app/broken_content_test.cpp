// The shipped content damaged by hand: the program refuses it before the game begins, names
// what is wrong and where, and leaves the player's save as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fresh_run.hpp"
#include "run_command.hpp"
#include "run_options.hpp"
#include "start_report.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// One case: the first occurrence of `find` in the file gives way to `replace`. An empty `replace`
// cuts the text out, as the ad unit case does.
struct Damage {
    const char* label;
    const char* file;  // below the assets folder
    std::string find;
    std::string replace;
    // What the error says, in order; "@" stands for the damaged file's path.
    std::vector<std::string> says;
};

TEST(BrokenContentTest, DamagedContentIsRefusedByNameAndTheSaveIsKept) {
    const fs::path root = TestFolder("tavern_broken_content_");
    RunOptions made = FreshRun("tavern_broken_content_save", 1.0, true);
    // The save lies under `root` beside the damaged assets, so one remove_all at the end takes
    // both.
    made.data = root / "data";
    std::ostringstream ignored;
    // The first run uses content that is still whole. It has to succeed, as it writes the save
    // that the cases must leave alone.
    ASSERT_EQ(RunGame(made, ignored, ignored), 0) << ignored.str();
    const fs::path save = made.data / kSaveFile;
    const std::string saved = ReadFile(save);
    // An empty text would make the later comparison pass for a save that was never written, since
    // two empty reads are equal.
    ASSERT_FALSE(saved.empty());

    // Serves as both the text to find and the piece it is replaced with. Doubled with a comma
    // between, it gives the object two owners while the scene stays well-formed JSON, so the
    // refusal comes from the check on graph owners and not from the parser.
    const std::string mainOwner =
        R"({"type": "FSMOwner", "fields": {"Graph": "graph.tutorial.main", "UnscaledTime": true}})";
    const Damage damages[] = {
        {"a second graph owner on the tutorial, which paused the game before its load",
         "content/scenes/main.json",
         mainOwner,
         mainOwner + ", " + mainOwner,
         {"tavern: bad scene: tutorial Canvas/Strategy/Tutorial: carries 2 graph owners; a "
          "tutorial runs one graph"}},
        {"two views of one placement point",
         "content/scenes/main.json",
         R"("_pointConfig": "point.table_1",)",
         R"("_pointConfig": "point.bar",)",
         {"tavern: scene \"Main\": placement point view Site Table 1: the point \"point.bar\" "
          "already has the view Site Bar"}},
        {"a float beyond its range, which read as infinity",
         "content/scenes/main.json",
         R"("_backgroundFade": 0.6)",
         R"("_backgroundFade": 1e40)",
         {"tavern: bad scene: @: field \"",
          "._backgroundFade\": 1e+40 is beyond the range of a "
          "float"}},
        {"a graph naming an unknown task",
         "content/graphs/tutorial_first_kitchen.json",
         R"("task": "EntityHasRank")",
         R"("task": "EntityHasRankX")",
         {"tavern: bad behaviour graph: @: Graph \"graph.tutorial.first_kitchen\", state "
          "\"Wait\": unknown task \"EntityHasRankX\""}},
        {"an ad use without an ad unit",
         "content/services/ads.json",
         R"("RewardItem": "unit.rewarded.free_loot", )",
         "",
         {"tavern: the installers failed: installer \"installer.ads\" (",
          "installers.json): AdmobAdItemsManager \"ads.manager\": rewarded use RewardItem has no "
          "ad unit"}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.label);
        const fs::path assets = root / "assets";
        // Each case starts from a new copy of the shipped assets, so no damage carries over into
        // the next one. The old copy has to go first, because fs::copy with these options fails on
        // files that already exist.
        fs::remove_all(assets);
        fs::copy(TAVERN_DEFAULT_ASSETS_DIR, assets, fs::copy_options::recursive);
        const fs::path damaged = assets / damage.file;
        std::string text = ReadFile(damaged);
        const std::size_t at = text.find(damage.find);
        // When the shipped content no longer holds the text, the case stops here instead of
        // running with nothing damaged.
        ASSERT_NE(at, std::string::npos) << damage.find;
        text.replace(at, damage.find.size(), damage.replace);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the game reads it.
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << text;

        RunOptions run = made;
        run.assets = assets;
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunGame(run, out, err), 1) << out.str();
        const std::string said = err.str();
        std::size_t from = 0;
        // The parts must appear in this order, but other text may stand between them. The float
        // case relies on it: its first part ends at `field "` and its second starts at
        // `._backgroundFade`, which leaves the path in front of the field open. The part is a copy
        // because the "@" in it is replaced.
        for (std::string part : damage.says) {
            if (const std::size_t path = part.find('@'); path != std::string::npos) {
                part.replace(path, 1, damaged.string());
            }
            const std::size_t found = said.find(part, from);
            ASSERT_NE(found, std::string::npos) << part << "\nin: " << said;
            // The search goes on behind the match, so the next part can't be found in text already
            // used.
            from = found + part.size();
        }
        EXPECT_EQ(ReadFile(save), saved) << "the save is kept";
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace tavern::app
