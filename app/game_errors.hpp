#pragma once

#include <cstddef>
#include <iosfwd>

namespace engine {
class Log;
}

namespace tavern::app {

// Passes the game's errors and exceptions to the run's error stream as they happen and empties
// the engine's log after each frame, so a long run keeps no history. After the first
// kMaxShown lines only their number is counted, and told at the end.
class GameErrors {
public:
    static constexpr std::size_t kMaxShown = 20;

    explicit GameErrors(std::ostream& err) : err_(err) {}

    void Drain(engine::Log& log);
    // Tells how many lines were not shown.
    void Finish();

    std::size_t count() const { return count_; }

private:
    std::ostream& err_;
    std::size_t count_ = 0;
};

}  // namespace tavern::app
