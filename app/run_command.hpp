#pragma once

#include <iosfwd>

#include "run_observer.hpp"
#include "run_options.hpp"

namespace tavern::app {

// Runs the game headless for the asked number of game minutes at a fixed step, printing a
// progress line each game minute to `out`, then sends the quit notice (the game saves).
// Returns the exit code; errors go to `err`. An `observer` watches the running game.
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err,
            RunObserver* observer = nullptr);

}  // namespace tavern::app
