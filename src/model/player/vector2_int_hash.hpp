#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

// Hash of an integer 2-vector, for sets of grid cells.
struct Vector2IntHash {
    std::size_t operator()(const glm::ivec2& cell) const {
        const auto x = static_cast<std::uint32_t>(cell.x);
        const auto y = static_cast<std::uint32_t>(cell.y);
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(x) << 32) | y);
    }
};
