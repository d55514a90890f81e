/*
 * Draws repeatable pseudo-random numbers: FromIndex hashes an index into a start state, and each
 * draw uses the current state before Step moves it on.
 */
#include "tavern/seeded_random.hpp"

#include <bit>

namespace {

// Any non-zero value would do; this one is the golden-ratio constant.
constexpr std::uint32_t StateForZeroHash = 0x9E3779B9U;

std::uint32_t WangHash(std::uint32_t n) {
    n = (n ^ 61U) ^ (n >> 16);
    n *= 9U;
    n ^= n >> 4;
    n *= 0x27D4EB2DU;
    n ^= n >> 15;
    return n;
}

}  // namespace

SeededRandom SeededRandom::FromIndex(std::uint32_t index) {
    // The sum wraps: index 4294967295 gives 61, which WangHash turns into 0.
    const std::uint32_t hash = WangHash(index + 62U);
    SeededRandom random(hash != 0 ? hash : StateForZeroHash);
    random.Step();
    return random;
}

float SeededRandom::NextFraction() {
    const std::uint32_t state = _state;
    Step();
    return std::bit_cast<float>(0x3F800000U | (state >> 9)) - 1.0F;
}

std::uint32_t SeededRandom::NextIndex(std::uint32_t n) {
    const std::uint32_t state = _state;
    Step();
    // The 64-bit product keeps the high bits: state 0x80000000 with n = 6 gives 3, and n = 0 gives
    // 0.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * n) >> 32);
}

void SeededRandom::Step() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
}
