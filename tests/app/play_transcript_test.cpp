// A golden transcript of `tavern play` on the shipped game, fresh folder, seed 1: the script
// builds on an open site, levels a placement up and opens the dungeon tab, then quits. Each
// command is chosen from the screen the commands before it printed, so the script follows the
// content. The transcript is compared with tests/app/play_transcript.golden after folding white
// space; regenerate it with
//   TAVERN_REGENERATE_GOLDEN=1 build/dev/tests/app/tavern_app_tests
//   --gtest_filter='PlayTranscript*'
// The checks after the comparison hold whatever the golden file says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "front_end/play_command_loop.hpp"
#include "game_host.hpp"
#include "run_options.hpp"
#include "tests/save/manual_clock.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// Dates move with game time, so that a transcript never depends on the wall clock.
class GameTimeClock : public RunObserver {
public:
    void AfterFrame(GameHost&) override {
        clock.Advance(std::chrono::milliseconds(static_cast<long>(kFrameStep * 1000)));
    }
    Storage::Testing::ManualClock clock{Storage::Testing::At()};
};

class PlayTranscriptTest : public ::testing::Test {
protected:
    PlayTranscriptTest()
        : root_(fs::path(::testing::TempDir()) /
                ("tavern_play_transcript_" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
    }
    ~PlayTranscriptTest() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // `tavern play` on the folder with the script; the transcript with the folders named
    // alike in every run.
    std::string Play(const std::string& folder, const std::string& script, int* status = nullptr) {
        RunOptions options;
        options.play = true;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = root_ / folder;
        GameTimeClock clock;
        PlaySettings settings;
        settings.clock = &clock.clock;
        settings.observer = &clock;
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        const int exit = PlayGame(options, in, out, err, settings);
        if (status != nullptr) {
            *status = exit;
        }
        EXPECT_EQ(err.str(), "") << script;
        std::string text = out.str();
        text = std::regex_replace(text, std::regex((root_ / folder).string()), "DATA");
        return std::regex_replace(text, std::regex(TAVERN_DEFAULT_ASSETS_DIR), "ASSETS");
    }

    // The screen printed last.
    static std::string LastScreen(const std::string& transcript) {
        const std::size_t at = transcript.rfind("\n> ");
        return at == std::string::npos ? transcript : transcript.substr(at + 1);
    }
    // The number of the control so labelled on the last screen, "" when none.
    static std::string Control(const std::string& transcript, const std::string& label) {
        const std::string screen = LastScreen(transcript);
        std::smatch match;
        return std::regex_search(screen, match, std::regex(R"(\[(\d+)\] )" + label + R"(\b)"))
                   ? std::string(match[1])
                   : std::string();
    }
    static std::string StatusLine(const std::string& screen) {
        std::smatch match;
        std::regex_search(screen, match, std::regex(R"(\n(\[\d+:\d\d\] rank[^\n]*))"));
        return match.empty() ? std::string() : std::string(match[1]);
    }

    fs::path root_;
};

std::string Fold(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([ \t]+)"), " ");
}

int Number(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? std::stoi(match[1]) : -1;
}

TEST_F(PlayTranscriptTest, BuildLevelUpOpenTheDungeonAndQuitAsTheGoldenFileSays) {
    // The script, a command at a time from the screen so far.
    std::string script;
    int step = 0;
    const auto next = [&](const std::string& command) {
        ASSERT_FALSE(command.empty());
        script += command + "\n";
        ++step;
    };
    std::string soFar = Play("step0", "");
    std::smatch site;
    const std::string start = soFar;
    ASSERT_TRUE(std::regex_search(start, site, std::regex(R"(world: .*?(Site [^,\n]+))"))) << start;
    next("tap " + std::string(site[1]));
    soFar = Play("step1", script);
    ASSERT_FALSE(Control(soFar, "Build").empty()) << LastScreen(soFar);
    next("click " + Control(soFar, "Build"));
    next("tap Bar");
    soFar = Play("step3", script);
    ASSERT_FALSE(Control(soFar, "Upgrade").empty()) << LastScreen(soFar);
    next("click " + Control(soFar, "Upgrade"));
    next("click " + Control(Play("step4", script), "Dungeon"));
    next("wait 2");
    next("quit");

    int status = -1;
    const std::string transcript = Play("data", script, &status);
    EXPECT_EQ(status, 0);
    const fs::path golden = fs::path(TAVERN_APP_TESTS_DIR) / "play_transcript.golden";
    if (std::getenv("TAVERN_REGENERATE_GOLDEN") != nullptr) {
        std::ofstream(golden) << transcript;
    }
    std::ifstream in(golden);
    const std::string expected{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    EXPECT_EQ(Fold(transcript), Fold(expected)) << "regenerate with TAVERN_REGENERATE_GOLDEN=1";

    // What holds whatever the golden file says. The screens, one after each command.
    std::vector<std::string> screens;
    std::size_t from = 0;
    for (std::size_t at = transcript.find("\n> "); at != std::string::npos;
         at = transcript.find("\n> ", at + 1)) {
        screens.push_back(transcript.substr(from, at + 1 - from));
        from = at + 1;
    }
    screens.push_back(transcript.substr(from));
    ASSERT_EQ(screens.size(), 7u) << transcript;
    // Building: one placement more, and the gold fell by the price the panel showed.
    std::smatch price;
    ASSERT_TRUE(std::regex_search(screens[1], price,
                                  std::regex(R"(BuildPanel/Panel\n   [^|\n]+ \| (\d+))")))
        << screens[1];
    const std::string before = StatusLine(screens[1]);
    const std::string built = StatusLine(screens[2]);
    EXPECT_EQ(Number(built, R"(placements (\d+))"), Number(before, R"(placements (\d+))") + 1)
        << before << "\n"
        << built;
    EXPECT_EQ(Number(built, R"(gold (\d+))"), Number(before, R"(gold (\d+))") - std::stoi(price[1]))
        << before << "\n"
        << built;
    // Levelling the bar up: one level more.
    EXPECT_EQ(Number(StatusLine(screens[4]), R"(bar L(\d+))"),
              Number(StatusLine(screens[3]), R"(bar L(\d+))") + 1);
    EXPECT_NE(screens[5].find("== DungeonUI/Dungeon"), std::string::npos) << screens[5];
    EXPECT_EQ(transcript.substr(transcript.rfind("tavern:")), "tavern: saved DATA/SavedData.dat\n");

    // A second run of the same script gives the same screens; a run on the folder loads it.
    EXPECT_EQ(Play("again", script), transcript);
    const std::string loaded = Play("data", "quit\n");
    EXPECT_NE(loaded.find("tavern: loaded SavedData.dat"), std::string::npos) << loaded;
}

}  // namespace
}  // namespace tavern::app
