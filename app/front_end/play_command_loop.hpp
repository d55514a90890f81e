#pragma once

#include <iosfwd>

#include "run_observer.hpp"
#include "run_options.hpp"

namespace Storage {
class ILocalClock;
}

namespace tavern::app {

// How `tavern play` meets its user.
struct PlaySettings {
    // A terminal: a "> " prompt before each command; else each command is echoed ("> click 3")
    // before its result and errors carry the line number.
    bool interactive = false;
    // The clock of dates in place of the device's (tests advance one with game time).
    Storage::ILocalClock* clock = nullptr;
    RunObserver* observer = nullptr;
};

// `tavern play`: starts the game as a run does, prints the screen, then carries out the
// commands read until `quit` or the end of the input, printing the screen after each; then the
// game saves as on quitting. Returns the exit code: 0, 1 when the save failed or a piped
// script had a refused command, 128 + the signal's number after SIGINT or SIGTERM.
int PlayGame(const RunOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             const PlaySettings& settings = {});
// The same reading from a file descriptor (the program's standard input), where a stop signal
// also ends a wait for input.
int PlayGame(const RunOptions& options, int inFd, std::ostream& out, std::ostream& err,
             const PlaySettings& settings = {});

}  // namespace tavern::app
