#pragma once

#include <chrono>

namespace Storage {

// The date and time of the device and its local offset from UTC. Injected, so tests and the
// headless program decide what "now" is.
class ILocalClock {
public:
    virtual ~ILocalClock() = default;

    virtual std::chrono::system_clock::time_point Now() const = 0;
    // The offset of local time from UTC in effect at `time` (daylight saving included).
    virtual std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point time) const = 0;
};

// The device's own clock and time zone; the one place that reads the wall clock.
class SystemLocalClock final : public ILocalClock {
public:
    std::chrono::system_clock::time_point Now() const override;
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point time) const override;
};

// The seconds from `since` to `until`, below zero when `until` comes first. Any two moments
// the clock holds give their span, even those further apart than its ticks can count (a save
// stamped centuries ago).
double SecondsBetween(std::chrono::system_clock::time_point since,
                      std::chrono::system_clock::time_point until);

}  // namespace Storage
