#pragma once

#include <chrono>
#include <optional>

namespace Ads {

// How long an ad use still waits after its last reward. Every moment a clock can hold gives
// an answer: spans past the clock's range saturate instead of overflowing.
class AdCooldown {
public:
    AdCooldown() = delete;

    // The wait left at `now`, or none when the use is available: never rewarded, without a
    // cooldown (std::chrono::seconds::min()), or more than `interval` after `last`. Exactly at
    // the end of the interval it still waits (a zero wait).
    static std::optional<std::chrono::nanoseconds> Remaining(
        std::chrono::seconds interval, std::optional<std::chrono::system_clock::time_point> last,
        std::chrono::system_clock::time_point now);
};

}  // namespace Ads
