#pragma once

#include <cstdint>

// A random generator of one unsigned 32-bit state; every unit keeps its own, derived from its
// seed. The tavern simulation gives it its draws.
class SeededRandom {
public:
    SeededRandom() = default;
    explicit SeededRandom(std::uint32_t state) : _state(state) {}

    std::uint32_t State() const { return _state; }

private:
    std::uint32_t _state = 0;
};
