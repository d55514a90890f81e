/*
 * Reads the system clock and the local UTC offset, and measures the span between two moments even
 * where subtracting their ticks would overflow.
 */
#include "save/local_clock.hpp"

#include <ctime>

namespace Storage {

std::chrono::system_clock::time_point SystemLocalClock::Now() const {
    return std::chrono::system_clock::now();
}

std::chrono::minutes SystemLocalClock::UtcOffset(std::chrono::system_clock::time_point time) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::minutes(0);
    }
    // tm_gmtoff counts seconds east of UTC: a zone at +5:30 gives 19800, so 330 minutes, and zones
    // to the west are below zero.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

double SecondsBetween(std::chrono::system_clock::time_point since,
                      std::chrono::system_clock::time_point until) {
    using Seconds = std::chrono::duration<double>;
    std::chrono::system_clock::rep ticks = 0;
    // Subtracting whole ticks first keeps short spans exact, and the builtin reports overflow,
    // which a plain signed subtraction would leave undefined.
    if (__builtin_sub_overflow(until.time_since_epoch().count(), since.time_since_epoch().count(),
                               &ticks)) {
        // Centuries apart, where a double's rounding of either end loses nothing that counts.
        return Seconds(until.time_since_epoch()).count() -
               Seconds(since.time_since_epoch()).count();
    }
    return Seconds(std::chrono::system_clock::duration(ticks)).count();
}

}  // namespace Storage
