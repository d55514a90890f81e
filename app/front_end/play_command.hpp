#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavern::app {

// The longest command line read; longer ones are refused whole.
inline constexpr std::size_t kMaxLineLength = 1000;
// The longest wait of one command: a day of game time.
inline constexpr double kMaxWaitSeconds = 24.0 * 60.0 * 60.0;

// One command of `tavern play`.
struct PlayCommand {
    enum class Kind { Click, Slide, Tap, Wait, Save, Quit, Help };
    Kind kind = Kind::Help;
    // The control number of click and slide (checked against the screen when carried out).
    long number = 0;
    // The slider value, or the game seconds to wait.
    double value = 0;
    // What to tap.
    std::string name;
};

// A line read: a command, nothing to do (a blank or "#" line), or what is wrong with it.
struct ParsedLine {
    std::optional<PlayCommand> command;
    std::string error;
    bool skip() const { return !command && error.empty(); }
};

// Reads one line: command words in any case, spaces, tabs and "\r" around the words ignored.
ParsedLine ParsePlayLine(std::string_view line);

// The trimmed line, as echoed back.
std::string TrimLine(std::string_view line);

// The commands, one a line.
const char* PlayHelp();

}  // namespace tavern::app
