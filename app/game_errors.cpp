/*
 * Picks errors and exceptions out of the engine's log; Finish reads the count that Drain builds
 * up, so it is called after the last Drain.
 */
#include "game_errors.hpp"

#include <ostream>

#include "platform/engine/log.hpp"

namespace tavern::app {

void GameErrors::Drain(engine::Log& log) {
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) {
            continue;
        }
        // Of 23 errors the first 20 are printed, and Finish then reports 3.
        if (++count_ <= kMaxShown) {
            err_ << "tavern: game error: " << entry.text << "\n";
        }
    }
    // Clearing keeps an entry from being counted again by the next Drain.
    log.Clear();
}

void GameErrors::Finish() {
    if (count_ > kMaxShown) {
        err_ << "tavern: " << (count_ - kMaxShown) << " more game errors not shown\n";
    }
}

}  // namespace tavern::app
