/*
 * Wraps numbers and vectors into ranges and does small grid and box arithmetic, keeping no state.
 * The vector forms of Repeat work per component through the min/max form, which in turn relies on
 * the length form.
 */
#include "frame/math_helpers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

namespace Core::Helpers {

float MathHelpers::Repeat(float value, float len) {
    // floor, unlike truncation, wraps negatives upward: Repeat(-1, 5) is -1 - (-1) * 5 = 4. len
    // must be above zero.
    const float wrapped = value - std::floor(value / len) * len;
    // Float rounding can land a hair outside the range.
    return std::clamp(wrapped, 0.0f, len);
}

float MathHelpers::Repeat(float value, float min, float max) {
    // Shifts the range to start at zero and back: -190 in [-180, 180] gives -10, wraps to 350, and
    // returns 170.
    return min + Repeat(value - min, max - min);
}

glm::vec2 MathHelpers::Repeat(glm::vec2 value, glm::vec2 min, glm::vec2 max) {
    return {Repeat(value.x, min.x, max.x), Repeat(value.y, min.y, max.y)};
}

glm::vec3 MathHelpers::Repeat(glm::vec3 value, glm::vec3 min, glm::vec3 max) {
    return {Repeat(value.x, min.x, max.x), Repeat(value.y, min.y, max.y),
            Repeat(value.z, min.z, max.z)};
}

std::vector<glm::ivec2> MathHelpers::GetRectIterator(glm::ivec2 from, glm::ivec2 to) {
    const int columns = std::max(1, to.x - from.x);
    const int rows = std::max(1, to.y - from.y);
    std::vector<glm::ivec2> cells;
    // Both factors are at least 1 and are widened before multiplying, so the product is not
    // computed in int.
    cells.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            cells.emplace_back(from.x + x, from.y + y);
        }
    }
    return cells;
}

glm::ivec2 MathHelpers::VelocityToGridOffset(glm::vec2 velocity) {
    const auto sign = [](float component) {
        return component > 0.0f ? 1 : (component < 0.0f ? -1 : 0);
    };
    return {sign(velocity.x), sign(velocity.y)};
}

Bounds MathHelpers::RotateBoundsY(const Bounds& bounds, const glm::quat& rotation) {
    const glm::vec3 center = bounds.Center;
    const glm::vec3 min = bounds.Min();
    const glm::vec3 max = bounds.Max();
    // Together these points cover all four x/z corners, and the first and third carry the lowest
    // and highest y.
    const std::array<glm::vec3, 4> corners = {
        glm::vec3(min.x, min.y, min.z), glm::vec3(min.x, center.y, max.z),
        glm::vec3(max.x, max.y, max.z), glm::vec3(max.x, center.y, min.z)};

    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 rotated = center + rotation * (corners[i] - center);
        // The first point seeds both limits; otherwise the zero start values would stretch the box
        // to the origin.
        low = i == 0 ? rotated : glm::min(low, rotated);
        high = i == 0 ? rotated : glm::max(high, rotated);
    }
    return Bounds{(low + high) * 0.5f, high - low};
}

}  // namespace Core::Helpers
