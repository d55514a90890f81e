#pragma once

#include <string>

namespace Core::Types {

// The texts a player reads for a span of time: timers, time away, cooldowns and caps. Spans
// below zero, and spans that are not numbers, read as zero; fractions of a second are dropped.
class TimeText {
public:
    TimeText() = delete;

    // "hh:mm:ss" counting total hours up to a full day (one day reads "24:00:00"), then
    // "d:hh:mm:ss" ("2:05:03:09").
    static std::string Clock(double seconds);
    // Total hours and minutes: "8h 0m", "1h 30m", "30h 0m".
    static std::string HoursMinutes(double seconds);
};

}  // namespace Core::Types
