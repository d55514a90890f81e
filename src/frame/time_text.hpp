#pragma once

#include <cstdint>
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
    // The whole seconds the texts above are written from: spans with the same whole seconds
    // read the same.
    static std::int64_t WholeSeconds(double seconds);
};

// TimeText::Clock for a timer shown every frame: its text changes once a second, so it is
// written again only when the whole seconds change.
class KeptClockText {
public:
    const std::string& For(double seconds);

private:
    bool kept_ = false;
    std::int64_t seconds_ = 0;
    std::string text_;
};

}  // namespace Core::Types
