// A golden transcript of `tavern play` on the shipped game, fresh folder, seed 1: the script
// follows the tutorial's overlay to its end (its dialogs, its markers, the site it has the player
// build on), levels a placement up, opens the shop, starts a dungeon run, fights its battle to
// the end panel by tapping enemies, continues and quits. Each command is chosen from the screen
// printed before it, so the script follows the content. The transcript is
// compared with tests/app/play_transcript.golden after folding white space; regenerate it with
//   TAVERN_REGENERATE_GOLDEN=1 build/dev/tests/app/tavern_app_tests
//   --gtest_filter='PlayTranscript*'
// The checks after the comparison hold whatever the golden file says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "front_end/play_command_loop.hpp"
#include "game_host.hpp"
#include "run_options.hpp"
#include "tests/app/play_processes.hpp"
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

// Input that asks for its next line when play wants one, given what play has printed by then;
// an empty line ends the input.
class ChosenInput : public std::streambuf {
public:
    using Choose = std::function<std::string(const std::string& printed)>;
    ChosenInput(const std::ostringstream& printed, Choose choose)
        : printed_(printed), choose_(std::move(choose)) {}

    const std::string& script() const { return script_; }

protected:
    int_type underflow() override {
        if (ended_) {
            return traits_type::eof();
        }
        line_ = choose_(printed_.str());
        if (line_.empty()) {
            ended_ = true;
            return traits_type::eof();
        }
        line_ += "\n";
        script_ += line_;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_.front());
    }

private:
    const std::ostringstream& printed_;
    Choose choose_;
    std::string line_;
    std::string script_;
    bool ended_ = false;
};

// The screen printed last.
std::string LastScreen(const std::string& transcript) {
    const std::size_t at = transcript.rfind("\n> ");
    if (at == std::string::npos) {
        return transcript;
    }
    const std::size_t screen = transcript.find('\n', at + 1);
    return screen == std::string::npos ? std::string() : transcript.substr(screen + 1);
}

// The number of the control whose label starts with `label` on the screen, "" when none.
std::string Control(const std::string& screen, const std::string& label) {
    std::smatch match;
    return std::regex_search(screen, match, std::regex(R"(\[(\d+)\] )" + label))
               ? std::string(match[1])
               : std::string();
}

// The numbers of the controls listed under the panel headed `panel` whose label matches
// `label`, in order.
std::vector<std::string> ControlsUnder(const std::string& screen, const std::string& panel,
                                       const std::string& label) {
    std::vector<std::string> numbers;
    const std::size_t from = screen.find("== " + panel + "\n");
    if (from == std::string::npos) {
        return numbers;
    }
    const std::size_t to = std::min(screen.find("\n== ", from + 1), screen.find("\nworld:", from));
    // The panel's lines, each with its line end.
    const std::string listed =
        to == std::string::npos ? screen.substr(from) : screen.substr(from, to - from + 1);
    const std::regex control(R"(\[(\d+)\] )" + label + "\n");
    for (std::sregex_iterator at(listed.begin(), listed.end(), control), end; at != end; ++at) {
        numbers.push_back((*at)[1]);
    }
    return numbers;
}

// The first name of the `world:` line that matches `pattern`, "" when none.
std::string InView(const std::string& screen, const std::string& pattern) {
    std::smatch line;
    if (!std::regex_search(screen, line, std::regex(R"(\nworld: ([^\n]*))"))) {
        return {};
    }
    const std::string names = line[1];
    std::smatch name;
    return std::regex_search(names, name, std::regex("(?:^|, )(" + pattern + ")(?:,|$)"))
               ? std::string(name[1])
               : std::string();
}

std::string StatusLine(const std::string& screen) {
    std::smatch match;
    std::regex_search(screen, match, std::regex(R"((?:^|\n)(\[\d+:\d\d\] rank[^\n]*))"));
    return match.empty() ? std::string() : std::string(match[1]);
}

int Number(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? std::stoi(match[1]) : -1;
}

std::string Fold(const std::string& text) {
    return std::regex_replace(text, std::regex(R"([ \t]+)"), " ");
}

// The first line where the two differ, with its number; "" when they are the same.
std::string FirstDifference(const std::string& got, const std::string& expected) {
    std::istringstream a(got);
    std::istringstream b(expected);
    std::string left;
    std::string right;
    for (int line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(a, left));
        const bool expectedMore = static_cast<bool>(std::getline(b, right));
        if (!more && !expectedMore) {
            return {};
        }
        if (more != expectedMore || left != right) {
            return "line " + std::to_string(line) + ": \"" + (more ? left : "(end)") +
                   "\", expected \"" + (expectedMore ? right : "(end)") + "\"";
        }
    }
}

// The transcript's screens: the first, then one after each command (with its echo line).
std::vector<std::string> Screens(const std::string& transcript) {
    std::vector<std::string> screens;
    std::size_t from = 0;
    for (std::size_t at = transcript.find("\n> "); at != std::string::npos;
         at = transcript.find("\n> ", at + 1)) {
        screens.push_back(transcript.substr(from, at + 1 - from));
        from = at + 1;
    }
    screens.push_back(transcript.substr(from));
    return screens;
}

// The commands of the script, each from the screen before it: what a new player does to build,
// level up, look at the shop, run the dungeon and fight its battle by tapping enemies.
class Player {
public:
    std::string operator()(const std::string& printed) {
        const std::string screen = LastScreen(printed);
        // A refused command prints no screen: the script has lost its way (the test fails on
        // the refusal), and so has one that never reaches its end.
        if (screen.empty() || ++commands_ > 600) {
            return "quit";
        }
        const std::string command = Next(screen);
        return command.empty() ? "quit" : command;
    }

    bool quit() const { return quit_; }

private:
    enum class Step {
        Tutorial,
        Build,
        Built,
        Level,
        Levelled,
        Shop,
        ShopShown,
        Dungeon,
        Party,
        Fight,
        Done
    };

    // What the overlay asks: its dialog tapped when it says so, its catcher over the element it
    // marks, what a marker only points at; a reveal under it once the dialog lets go. Empty
    // once the overlay has shown nothing for a few seconds: the tutorial is over.
    std::string Tutorial(const std::string& screen) {
        const std::string dialog = Control(screen, "Handler\\n");
        if (!dialog.empty() && screen.find("Tap to continue") != std::string::npos) {
            quiet_ = 0;
            return "click " + dialog;
        }
        if (const std::string reveal = RevealControl(screen); !reveal.empty()) {
            return "click " + reveal;
        }
        if (const std::string catcher = Control(screen, "Catcher\\n"); !catcher.empty()) {
            quiet_ = 0;
            return "click " + catcher;
        }
        std::smatch marked;
        if (std::regex_search(screen, marked, std::regex(R"(\nmarked: ([^\n]+))"))) {
            quiet_ = 0;
            const std::string target = marked[1];
            std::smatch control;
            return std::regex_match(target, control, std::regex(R"(\[(\d+)\] .*)"))
                       ? "click " + std::string(control[1])
                       : "tap " + target;
        }
        if (screen.find("== Tutorial/") != std::string::npos) {
            quiet_ = 0;
            return "wait 1";
        }
        if (++quiet_ < 3) {
            return "wait 1";
        }
        step_ = Step::Build;
        return {};
    }

    std::string Next(const std::string& screen) {
        if (step_ == Step::Tutorial) {
            if (std::string command = Tutorial(screen); !command.empty()) {
                return command;
            }
        }
        // A reveal or a notice covers the screen first: tapped through, as a player does.
        if (const std::string reveal = RevealControl(screen); !reveal.empty()) {
            return "click " + reveal;
        }
        switch (step_) {
            case Step::Tutorial:
            case Step::Build:
                // The tutorial had the player build on the site it showed; another one in view
                // is built on too.
                if (const std::string site = InView(screen, "Site [^,]+"); !site.empty()) {
                    step_ = Step::Built;
                    return "tap " + site;
                }
                step_ = Step::Levelled;
                return "tap Bar";
            case Step::Built:
                step_ = Step::Level;
                return "click " + Control(screen, "Build");
            case Step::Level:
                step_ = Step::Levelled;
                return "tap Bar";
            case Step::Levelled:
                step_ = Step::Shop;
                return "click " + Control(screen, "Upgrade");
            case Step::Shop:
                step_ = Step::ShopShown;
                if (const std::string shop = Control(screen, "Shop\\b"); !shop.empty()) {
                    return "click " + shop;
                }
                [[fallthrough]];
            case Step::ShopShown:
                step_ = Step::Dungeon;
                // The shop's close button, else the tavern's tab.
                if (const std::string close = ShopClose(screen); !close.empty()) {
                    return "click " + close;
                }
                return "click " + Control(screen, "Tavern\\b");
            case Step::Dungeon:
                return Dungeon(screen);
            case Step::Party:
                return Party(screen);
            case Step::Fight:
                return Fight(screen);
            case Step::Done:
                quit_ = true;
                return "quit";
        }
        return {};
    }

    static std::string ShopClose(const std::string& screen) {
        std::smatch panel;
        if (!std::regex_search(screen, panel,
                               std::regex(R"(== Meta/Shop/Panel\n((?:\s+[^\n]*\n)*))"))) {
            return {};
        }
        const std::string controls = panel[1];
        std::smatch close;
        return std::regex_search(controls, close, std::regex(R"(\[(\d+)\] (?:X|Close)\n)"))
                   ? std::string(close[1])
                   : std::string();
    }

    static std::string RevealControl(const std::string& screen) {
        std::smatch match;
        if (std::regex_search(
                screen, match,
                std::regex(R"(== Meta/(?:NewCard|Lootbox)Reveal/Panel\n\s+\[(\d+)\])"))) {
            return match[1];
        }
        return {};
    }

    std::string Dungeon(const std::string& screen) {
        if (screen.find("== DungeonUI/Dungeon\n") == std::string::npos) {
            return "click " + Control(screen, "Dungeon\\b");
        }
        step_ = Step::Party;
        return "click " + Control(screen, "The Cellar");
    }

    std::string Party(const std::string& screen) {
        // The unit chooser offers the cards: the next one not yet taken goes into the party.
        const std::vector<std::string> tiles =
            ControlsUnder(screen, "DungeonUI/Dungeon/Chooser/Root/Cards/CardTile", "[^\n]+");
        if (!tiles.empty()) {
            return "click " + tiles[static_cast<std::size_t>(party_++) % tiles.size()];
        }
        if (party_ < 3 && !Control(screen, "Add\\b").empty()) {
            return "click " + Control(screen, "Add\\b");
        }
        step_ = Step::Fight;
        return "click " + Control(screen, "Play\\b");
    }

    std::string Fight(const std::string& screen) {
        if (const std::string next = Control(screen, "Continue"); !next.empty()) {
            step_ = Step::Done;
            return "click " + next;
        }
        // A party member's turn: attack, then tap the enemy it strikes.
        if (screen.find("Choose a target") != std::string::npos) {
            const std::string enemy = InView(screen, "Enemy[^,]*");
            if (!enemy.empty()) {
                return "tap " + enemy;
            }
        }
        if (const std::string attack = Control(screen, "Attack"); !attack.empty()) {
            return "click " + attack;
        }
        // The map: its nodes tried in turn until one starts the level's battle.
        if (const std::vector<std::string> nodes = ControlsUnder(
                screen, "DungeonUI/Dungeon", R"([^\n]+ \((?:open|current|done|locked)\))");
            !nodes.empty()) {
            return "click " + nodes[static_cast<std::size_t>(node_++) % nodes.size()];
        }
        return "wait 1";
    }

    Step step_ = Step::Tutorial;
    int quiet_ = 0;
    int party_ = 0;
    int node_ = 0;
    int commands_ = 0;
    bool quit_ = false;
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

    struct Played {
        int status = -1;
        std::string transcript;
        std::string script;
    };

    // `tavern play` on the folder, each command from `choose`; the transcript with the folders
    // named alike in every run.
    Played Play(const std::string& folder, ChosenInput::Choose choose) {
        RunOptions options;
        options.play = true;
        options.assets = TAVERN_DEFAULT_ASSETS_DIR;
        options.data = root_ / folder;
        GameTimeClock clock;
        PlaySettings settings;
        settings.clock = &clock.clock;
        settings.observer = &clock;
        std::ostringstream out;
        std::ostringstream err;
        ChosenInput chosen(out, std::move(choose));
        std::istream in(&chosen);
        Played played;
        played.status = PlayGame(options, in, out, err, settings);
        EXPECT_EQ(err.str(), "") << out.str();
        played.script = chosen.script();
        played.transcript =
            std::regex_replace(out.str(), std::regex((root_ / folder).string()), "DATA");
        played.transcript =
            std::regex_replace(played.transcript, std::regex(TAVERN_DEFAULT_ASSETS_DIR), "ASSETS");
        return played;
    }

    // The same with a fixed script.
    Played Play(const std::string& folder, const std::string& script) {
        std::istringstream lines(script);
        return Play(folder, [&lines](const std::string&) {
            std::string line;
            return std::getline(lines, line) ? line : std::string();
        });
    }

    fs::path root_;
};

TEST_F(PlayTranscriptTest, BuildLevelUpShopFightAndQuitAsTheGoldenFileSays) {
    const Played played = Play("data", Player());
    EXPECT_EQ(played.status, 0) << played.script;
    const std::string& transcript = played.transcript;

    const fs::path golden = fs::path(TAVERN_APP_TESTS_DIR) / "play_transcript.golden";
    if (std::getenv("TAVERN_REGENERATE_GOLDEN") != nullptr) {
        std::ofstream(golden) << transcript;
    }
    std::ifstream in(golden);
    const std::string expected{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    EXPECT_EQ(FirstDifference(Fold(transcript), Fold(expected)), "")
        << "regenerate with TAVERN_REGENERATE_GOLDEN=1 (see the top of this file)";

    // What holds whatever the golden file says, found by the commands that did it.
    const std::vector<std::string> screens = Screens(transcript);
    const auto after = [&](const std::string& command) -> int {
        for (std::size_t i = 1; i < screens.size(); ++i) {
            if (screens[i].rfind("> " + command, 0) == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // Building: one placement more, and the gold fell by the price the panel showed.
    const int tapSite = after("tap Site");
    ASSERT_GT(tapSite, 0) << played.script;
    std::smatch price;
    ASSERT_TRUE(std::regex_search(screens[tapSite], price,
                                  std::regex(R"(BuildPanel/Panel\n\s+[^|\n]+ \| (\d+))")))
        << screens[tapSite];
    const std::string before = StatusLine(screens[tapSite]);
    const std::string built = StatusLine(screens[tapSite + 1]);
    EXPECT_EQ(Number(built, R"(placements (\d+))"), Number(before, R"(placements (\d+))") + 1)
        << before << "\n"
        << built;
    EXPECT_EQ(Number(built, R"(gold (\d+))"), Number(before, R"(gold (\d+))") - std::stoi(price[1]))
        << before << "\n"
        << built;
    // Levelling the bar up: one level more.
    const int tapBar = after("tap Bar");
    ASSERT_GT(tapBar, 0) << played.script;
    EXPECT_EQ(Number(StatusLine(screens[tapBar + 1]), R"(bar L(\d+))"),
              Number(StatusLine(screens[tapBar]), R"(bar L(\d+))") + 1);
    // A new game: the tutorial's dialog came first, and its overlay was gone before the bar.
    EXPECT_NE(screens.front().find("== Tutorial/"), std::string::npos) << screens.front();
    EXPECT_EQ(screens[tapBar].find("== Tutorial/"), std::string::npos) << screens[tapBar];
    // The shop lists its offers with their prices.
    const int shop = after("click " + Control(screens[tapBar + 1], "Shop\\b"));
    if (!Control(screens[tapBar + 1], "Shop\\b").empty()) {
        ASSERT_GT(shop, 0);
        EXPECT_TRUE(std::regex_search(
            screens[shop],
            std::regex(R"(== Meta/Shop[^\n]*\n(?:\s+[^\n]*\n)*?\s+\[\d+\] [^\n]*\(\d+)")))
            << screens[shop];
    } else {
        ADD_FAILURE() << "the nav bar shows no shop:\n" << screens[tapBar + 1];
    }
    // The battle: an enemy's health (the last figure of its bar) fell after a tap on it, once
    // the strike had landed a few screens later.
    const auto health = [](const std::string& screen, const std::string& enemy) {
        return Number(screen, "HealthBar at " + enemy + R"(\n\s+(?:[^\n]*\| )?(\d+)/)");
    };
    bool enemyHit = false;
    for (std::size_t i = 1; i + 1 < screens.size() && !enemyHit; ++i) {
        std::smatch tapped;
        if (std::regex_search(screens[i], tapped, std::regex(R"(^> tap (Enemy\S*))"))) {
            const int before = health(screens[i - 1], tapped[1]);
            for (std::size_t j = i + 1; j < std::min(screens.size(), i + 6) && !enemyHit; ++j) {
                const int after = health(screens[j], tapped[1]);
                enemyHit = before > 0 && after >= 0 && after < before;
            }
        }
    }
    EXPECT_TRUE(enemyHit) << played.script;
    EXPECT_TRUE(std::regex_search(
        transcript, std::regex(R"(== Screen/End/Panel\n[^\n]*\n\s+\[\d+\] Continue)")))
        << played.script;
    EXPECT_EQ(transcript.substr(transcript.rfind("tavern:")), "tavern: saved DATA/SavedData.dat\n");

    // A second run of the same script gives the same screens; a run on the folder loads it.
    EXPECT_EQ(FirstDifference(Play("again", played.script).transcript, transcript), "");
    const std::string loaded = Play("data", std::string("quit\n")).transcript;
    EXPECT_NE(loaded.find("tavern: loaded SavedData.dat"), std::string::npos) << loaded;

    // The program itself, the script piped and then typed on a terminal: the same screens.
    std::vector<std::string> commands;
    std::istringstream lines(played.script);
    for (std::string line; std::getline(lines, line);) {
        commands.push_back(line);
    }
    const Ran piped = RunPiped(root_ / "piped", played.script, false, Start::NewGame);
    EXPECT_EQ(piped.status, 0) << piped.err;
    const Typed typed = RunTyped(root_ / "typed", commands, Start::NewGame);
    EXPECT_EQ(typed.status, 0);
    EXPECT_EQ(typed.sent, commands.size());
    EXPECT_EQ(FirstDifference(TypedScreens(typed.out, root_ / "typed"),
                              PipedScreens(piped.out, root_ / "piped")),
              "");
}

}  // namespace
}  // namespace tavern::app
