/*
 * Works out a remaining wait in 64-bit nanosecond counts, with subtractions that stop at the ends
 * of the range instead of wrapping.
 */
#include "services/ads/ad_cooldown.hpp"

#include <cstdint>
#include <limits>

namespace Ads {

namespace {

using Nanoseconds = std::chrono::nanoseconds;

std::int64_t Saturated(bool overflowed, std::int64_t value, bool upwards) {
    if (!overflowed) {
        return value;
    }
    return upwards ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
}

std::int64_t Minus(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    const bool overflowed = __builtin_sub_overflow(a, b, &result);
    // A difference that does not fit has overflowed upwards when a > b: the maximum minus -1 gives
    // the maximum.
    return Saturated(overflowed, result, a > b);
}

std::int64_t InNanoseconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<Nanoseconds>(time.time_since_epoch()).count();
}

}  // namespace

std::optional<Nanoseconds> AdCooldown::Remaining(
    std::chrono::seconds interval, std::optional<std::chrono::system_clock::time_point> last,
    std::chrono::system_clock::time_point now) {
    if (!last.has_value() || interval == std::chrono::seconds::min()) {
        return std::nullopt;
    }
    // Cooldowns are authored in whole seconds of an int, far inside the nanosecond range.
    const std::int64_t span = std::chrono::duration_cast<Nanoseconds>(interval).count();
    const std::int64_t elapsed = Minus(InNanoseconds(now), InNanoseconds(*last));
    // With a 30 s interval, 10 s elapsed leaves 20 s and exactly 30 s leaves zero. A last reward
    // later than now makes elapsed negative and the wait longer than the interval.
    if (elapsed > span) {
        return std::nullopt;
    }
    return Nanoseconds(Minus(span, elapsed));
}

}  // namespace Ads
