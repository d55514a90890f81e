#pragma once

#include <chrono>

#include "save/local_clock.hpp"

namespace tavern::testing {

// A device clock the test sets and moves, at UTC.
class FakeLocalClock : public Storage::ILocalClock {
public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::minutes UtcOffset(std::chrono::system_clock::time_point) const override {
        return std::chrono::minutes(0);
    }

    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 54));
};

}  // namespace tavern::testing
