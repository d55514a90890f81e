// `tavern play` as a user meets it: the program piped a script or driven through a terminal,
// bad input as a new user types it, Ctrl-C, and a long run of random commands on the screens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fresh_run.hpp"
#include "front_end/front_end.hpp"
#include "game_errors.hpp"
#include "game_host.hpp"
#include "run_session.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "status_line.hpp"
#include "tests/app/play_processes.hpp"

namespace tavern::app {
namespace {

namespace fs = std::filesystem;

// The number the last screen of `out` gives the control labelled `label`, "" when none.
std::string NumberOf(const std::string& out, const std::string& label) {
    const std::regex control(R"(\[(\d+)\] )" + label + R"(\b)");
    std::string number;
    for (std::sregex_iterator at(out.begin(), out.end(), control), end; at != end; ++at) {
        number = (*at)[1];
    }
    return number;
}

std::string ScriptOf(const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) {
        script += line + "\n";
    }
    return script;
}

// The lines that take a new game's reveals of its starting cards away, as a player would: each
// reveal is left to play out, then its tap area is clicked. Found by playing the start until
// no reveal covers the screen.
std::vector<std::string> RevealsAway(const fs::path& data) {
    const std::regex reveal(R"(== Meta/NewCardReveal/Panel\n +\[(\d+)\])");
    std::vector<std::string> lines;
    for (int card = 0; card < 8; ++card) {
        fs::remove_all(data);
        const Ran ran = RunPiped(data, ScriptOf(lines));
        const std::string last =
            ran.out.substr(ran.out.rfind("\n> ") == std::string::npos ? 0 : ran.out.rfind("\n> "));
        std::smatch found;
        if (!std::regex_search(last, found, reveal)) {
            break;
        }
        lines.push_back("wait 1");
        lines.push_back("click " + found[1].str());
    }
    fs::remove_all(data);
    return lines;
}

class PlayTest : public ::testing::Test {
protected:
    PlayTest() : root_(TestFolder("tavern_play_")) { fs::create_directories(root_); }
    ~PlayTest() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path root_;
};

TEST_F(PlayTest, BadInputIsRefusedAndTheNextCommandStillWorks) {
    // A number names a control of the last screen, and guests arriving add controls, so each
    // numbered line takes its numbers from the screen the script has reached: the options tab,
    // and once it is open, its music slider and a button beside it.
    const std::vector<std::string> start = RevealsAway(root_ / "probe");
    std::string script = ScriptOf(start);
    std::string probed;
    Ran reached;
    const auto numbered = [&](std::string text) {
        if (text.find('{') == std::string::npos) {
            return text;
        }
        if (probed != script || reached.out.empty()) {
            fs::remove_all(root_ / "probe");
            reached = RunPiped(root_ / "probe", script);
            probed = script;
        }
        for (const auto& [name, label] :
             {std::pair<std::string, std::string>{"{options}", "Options"},
              {"{slider}", "Music"},
              {"{button}", "Options"}}) {
            for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
                const std::string number = NumberOf(reached.out, label);
                EXPECT_FALSE(number.empty()) << label << " not on " << reached.out;
                text.replace(at, name.size(), number);
            }
        }
        return text;
    };

    struct Case {
        std::string line;
        std::string message;
    };
    std::vector<Case> cases = {
        {"CLICK {options}", ""},
        {"clik 3", "unknown command \"clik\"; type help"},
        {"click", "click needs a control number: click N"},
        {"click x", "\"x\" is not a control number: click N"},
        {"click 0", "no control 0: the screen shows 1 to "},
        {"click -1", "no control -1: the screen shows 1 to "},
        {"click 1.5", "\"1.5\" is not a control number: click N"},
        {"click 99", "no control 99: the screen shows 1 to "},
        {"click {slider}", "control {slider} is a slider: slide {slider} V"},
        {"slide {button} 5", "control {button} is a button: click {button}"},
        {"slide {slider} 5", "control {slider} takes a value from 0 to 1, not 5"},
        {"slide {slider} nan", "\"nan\" is not a number: slide N V"},
        {"wait -1", "wait needs game seconds above 0 and up to 86400 (a day), not \"-1\""},
        {"wait inf", "wait needs game seconds above 0 and up to 86400 (a day), not \"inf\""},
        {"wait 1e12", "wait needs game seconds above 0 and up to 86400 (a day), not \"1e12\""},
        {"tap", "tap needs the name of something in view: tap NAME"},
        {"tap Nowhere", "nothing called \"Nowhere\" in view: "},
        {std::string(1 << 20, 'c'), "the line is longer than 1000 characters"},
        {std::string("click\0\0 1", 9), "the line holds a control character (such as a NUL byte)"},
    };
    // The first line opens the options; each bad line is followed by a good one, the lines end in
    // CRLF, and the input ends in the middle of its last line.
    for (Case& c : cases) {
        const std::string line = numbered(c.line);
        c.message = numbered(c.message);
        script += line + "\r\n" + "wait 0.1\r\n";
    }
    const std::string last = numbered("slide {slider} 0.5");
    script += last;
    const Ran ran = RunPiped(root_ / "data", script);
    EXPECT_TRUE(Sanitized(ran.err)) << ran.err;
    EXPECT_EQ(ran.status, 1) << "a script with refused lines fails: " << ran.err;

    std::istringstream errors(ran.err);
    std::vector<std::string> lines;
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(line);
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const long lineNumber = static_cast<long>(start.size()) + 1 + 2 * static_cast<long>(i);
        if (cases[i].message.empty()) {
            continue;
        }
        ASSERT_LT(at, lines.size()) << cases[i].line.substr(0, 20) << "\n" << ran.err;
        EXPECT_EQ(lines[at].rfind(
                      "tavern: line " + std::to_string(lineNumber) + ": " + cases[i].message, 0),
                  0u)
            << lines[at];
        ++at;
    }
    EXPECT_EQ(at, lines.size()) << ran.err;

    // Every good line after a bad one printed its screen, the last one as well.
    std::size_t waits = 0;
    for (std::size_t found = ran.out.find("> wait 0.1\n"); found != std::string::npos;
         found = ran.out.find("> wait 0.1\n", found + 1)) {
        EXPECT_NE(ran.out.find("\n[", found), std::string::npos);
        ++waits;
    }
    EXPECT_EQ(waits, cases.size());
    EXPECT_NE(ran.out.find("> " + last + "\n"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("Music = 0.5 (0 to 1)"), std::string::npos)
        << "the unterminated last line counts";
    EXPECT_NE(ran.out.find("> (a long line)\n"), std::string::npos);
    EXPECT_NE(ran.out.find("> click?? 1\n"), std::string::npos) << "NUL bytes echo as ?";
    EXPECT_EQ(ran.out.substr(ran.out.rfind("tavern:")),
              "tavern: saved " + (root_ / "data" / "SavedData.dat").string() + "\n");
    EXPECT_TRUE(fs::exists(root_ / "data" / "SavedData.dat"));
}

TEST_F(PlayTest, CtrlCSavesAndExitsWithTheSignalsStatus) {
    const Ran ran = RunPiped(root_ / "data", "", true);
    EXPECT_TRUE(Sanitized(ran.err)) << ran.err;
    EXPECT_EQ(ran.status, 128 + SIGINT) << ran.err;
    EXPECT_NE(ran.out.find("tavern: saved "), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("tavern: stopped by SIGINT"), std::string::npos) << ran.out;
    const Ran again = RunPiped(root_ / "data", "quit\n");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("tavern: loaded SavedData.dat"), std::string::npos) << again.out;
}

TEST_F(PlayTest, ATerminalShowsTheSameScreensAsAPipedScript) {
    std::vector<std::string> commands = RevealsAway(root_ / "probe");
    const Ran first = RunPiped(root_ / "probe", ScriptOf(commands));
    const std::string options = NumberOf(first.out, "Options");
    ASSERT_FALSE(options.empty()) << first.out;
    commands.insert(commands.end(), {"wait 2", "click " + options, "help", "quit"});
    const Ran piped = RunPiped(root_ / "piped", ScriptOf(commands));
    ASSERT_EQ(piped.status, 0) << piped.err;

    // The same commands typed on a terminal that does not echo them, each after its prompt.
    const Typed typed = RunTyped(root_ / "typed", commands);
    EXPECT_EQ(typed.status, 0) << typed.out;
    EXPECT_EQ(typed.sent, commands.size()) << typed.out;

    EXPECT_EQ(TypedScreens(typed.out, root_ / "typed"), PipedScreens(piped.out, root_ / "piped"));
    EXPECT_NE(piped.out.find("TavernScreens/OptionsPanel"), std::string::npos) << piped.out;
}

// Thousands of commands drawn from what the screens print, with short waits: the game never
// fails and its save loads again.
TEST_F(PlayTest, AMonkeyOnThePrintedControlsBreaksNothing) {
    std::ostringstream errors;
    std::uint64_t saves = 0;
    {
        HostSettings settings;
        settings.assets = TAVERN_DEFAULT_ASSETS_DIR;
        settings.data = root_ / "data";
        GameHost host(settings);
        GameErrors gameErrors(errors);
        RunSession session(host.contexts(), host.startingCards());
        FrontEnd front(
            host,
            [&] {
                return StatusLine(host.contexts(), host.engine().time().time(),
                                  session.guestsServed());
            },
            [&] {
                gameErrors.Drain(host.engine().log());
                session.AfterFrame();
                return true;
            });
        front.Wait(1.0);
        ASSERT_TRUE(session.begun());
        std::mt19937 random(7);
        const auto below = [&random](std::size_t count) {
            return static_cast<std::size_t>(random() % std::max<std::size_t>(count, 1));
        };
        long done = 0;
        for (int step = 0; step < 2000; ++step) {
            const CanvasSnapshot& shown = front.Look();
            const std::size_t kind = below(10);
            ActionOutcome outcome;
            if (kind < 6 && !shown.controls.empty()) {
                const ControlView& control = shown.controls[below(shown.controls.size())];
                outcome =
                    control.slider
                        ? front.Slide(control.number,
                                      control.minValue + (control.maxValue - control.minValue) *
                                                             (static_cast<double>(below(11)) / 10))
                        : front.Click(control.number);
            } else if (kind < 8 && !shown.world.empty()) {
                outcome = front.Tap(shown.world[below(shown.world.size())].name);
            } else {
                front.Wait(0.1 + static_cast<double>(below(20)) / 10);
                outcome.done = true;
            }
            done += outcome.done ? 1 : 0;
            ASSERT_EQ(gameErrors.count(), 0u) << "step " << step << ": " << errors.str();
        }
        EXPECT_GT(done, 0);
        auto& service = host.container().Resolve<Storage::ContextsToSaveModelService>();
        host.Quit();
        host.Frame(0.0f);
        saves = service.SavesWritten();
        gameErrors.Drain(host.engine().log());
        EXPECT_EQ(gameErrors.count(), 0u) << errors.str();
    }
    ASSERT_GT(saves, 0u);
    const Ran loaded = RunPiped(root_ / "data", "quit\n");
    EXPECT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.out.find("tavern: loaded SavedData.dat"), std::string::npos)
        << loaded.out << loaded.err;
}

}  // namespace
}  // namespace tavern::app
