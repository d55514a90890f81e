/*
 * Gives tests a clock whose time changes just through Set or Advance, so that time stamps and
 * written offsets can be compared exactly.
 */
#pragma once

#include <chrono>

#include "save/local_clock.hpp"

namespace Storage::Testing {

// A clock the test sets: a fixed moment and one offset for every moment.
class ManualClock final : public ILocalClock {
public:
    explicit ManualClock(std::chrono::system_clock::time_point now = {},
                         std::chrono::minutes offset = std::chrono::minutes(0))
        : now_(now), offset_(offset) {}

    std::chrono::system_clock::time_point Now() const override { return now_; }
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point) const override {
        // The moment is ignored, so there is no daylight saving: after SetOffset, past dates get
        // the new offset too.
        return offset_;
    }

    void Set(std::chrono::system_clock::time_point now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }
    void SetOffset(std::chrono::minutes offset) { offset_ = offset; }

private:
    std::chrono::system_clock::time_point now_;
    std::chrono::minutes offset_;
};

// 2024-03-10T12:00:00Z plus `seconds`.
inline std::chrono::system_clock::time_point At(long long seconds = 0) {
    // Midnight UTC plus twelve hours plus the argument, which may be negative: At(-60) is
    // 11:59:00.
    return std::chrono::sys_days(std::chrono::year(2024) / 3 / 10) + std::chrono::hours(12) +
           std::chrono::seconds(seconds);
}

}  // namespace Storage::Testing
