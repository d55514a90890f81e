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
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace Storage
