/*
 * Serves draws from a queue of scripted values first, then from the seeded generator. A scripted
 * draw does not advance the generator, so its sequence resumes where it stood.
 */
#include "platform/engine/random.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
constexpr double kMaxBits = std::numeric_limits<std::uint32_t>::max();
}

void Random::Seed(std::uint32_t seed) {
    generator_.seed(seed);
    scripted_.clear();
}

void Random::Script(std::vector<float> values) {
    for (float value : values) {
        // Negated so that NaN is refused too. The whole list is checked before any of it is
        // queued, so a throw leaves the queue as it was.
        if (!(value >= 0.0f && value <= 1.0f)) {
            throw std::invalid_argument("scripted random values must lie in [0, 1], got " +
                                        std::to_string(value));
        }
    }
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

std::uint32_t Random::NextBits() {
    if (!scripted_.empty()) {
        const float value = scripted_.front();
        scripted_.pop_front();
        // Computed in double: 1 gives 2^32 - 1, and 0.5 gives 2147483647.5, rounded to 2147483648.
        return static_cast<std::uint32_t>(std::llround(value * kMaxBits));
    }
    return static_cast<std::uint32_t>(generator_());
}

float Random::Value() {
    if (!scripted_.empty()) {
        const float value = scripted_.front();
        scripted_.pop_front();
        return value;
    }
    return static_cast<float>(static_cast<double>(generator_()) / kMaxBits);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    if (b <= a) {
        return a;
    }
    // Widened before subtracting, as b - a may not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift maps [0, 2^32) onto [0, span): the top value still lands below b.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
    // For Range(0, 10), a scripted 0.5 gives 5 and a scripted 1 gives 9.
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(offset));
}

std::uint32_t Random::NextUInt() {
    return NextBits();
}

}  // namespace engine
