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

}  // namespace Storage
