#pragma once

#include <cstdint>

// A random generator of one unsigned 32-bit state (xorshift with shifts 13, 17 and 5), copied
// by value. Each draw reads the state before it advances it, so a generator made again from the
// same seed draws the same sequence: a unit rebuilt from its seed gets back the same looks.
class SeededRandom {
public:
    SeededRandom() = default;
    explicit SeededRandom(std::uint32_t state) : _state(state) {}

    // The generator of a seed: Wang's integer hash of index + 62, then one step. The one index
    // whose hash is 0 (4294967295) gets a fixed non-zero state instead, since a zero state
    // would draw 0 forever.
    static SeededRandom FromIndex(std::uint32_t index);

    std::uint32_t State() const { return _state; }

    // A float in [0, 1): the top 23 bits of the state as the mantissa of a float in [1, 2),
    // minus 1.
    float NextFraction();
    // An integer in [0, n): the upper 32 bits of state × n.
    std::uint32_t NextIndex(std::uint32_t n);

    friend bool operator==(const SeededRandom&, const SeededRandom&) = default;

private:
    void Step();

    std::uint32_t _state = 0;
};
