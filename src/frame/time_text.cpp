/*
 * Turns a span in seconds into display text. WholeSeconds first clamps and floors the input, the
 * formatters then split that integer, and KeptClockText caches the last result.
 */
#include "frame/time_text.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace Core::Types {

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Clock's text for `total` whole seconds.
std::string ClockOf(std::int64_t total) {
    const auto minutes = static_cast<long long>(total / 60 % 60);
    const auto secs = static_cast<long long>(total % 60);
    char text[64];
    // The full day itself stays in the hours form: 86400 gives "24:00:00", 86401 gives
    // "1:00:00:01".
    if (total <= kDay) {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld",
                      static_cast<long long>(total / 3600), minutes, secs);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld",
                      static_cast<long long>(total / kDay),
                      static_cast<long long>(total % kDay / 3600), minutes, secs);
    }
    return text;
}

}  // namespace

// Saturated: a span past what a clock can show still reads as a number.
std::int64_t TimeText::WholeSeconds(double seconds) {
    // Negated so that NaN, which fails every ordered comparison, also ends up as 0.
    if (!(seconds > 0)) {
        return 0;
    }
    // Half the range, because the full maximum rounds up to 2^63 as a double and would overflow
    // when cast back.
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    return seconds >= kMax ? static_cast<std::int64_t>(kMax)
                           : static_cast<std::int64_t>(std::floor(seconds));
}

std::string TimeText::Clock(double seconds) {
    return ClockOf(WholeSeconds(seconds));
}

std::string TimeText::HoursMinutes(double seconds) {
    const std::int64_t total = WholeSeconds(seconds);
    return std::to_string(total / 3600) + "h " + std::to_string(total / 60 % 60) + "m";
}

const std::string& KeptClockText::For(double seconds) {
    const std::int64_t total = TimeText::WholeSeconds(seconds);
    // Without kept_, a first call with 0 would match the initial seconds_ and return empty text.
    if (!kept_ || total != seconds_) {
        text_ = ClockOf(total);
        seconds_ = total;
        kept_ = true;
    }
    return text_;
}

}  // namespace Core::Types
