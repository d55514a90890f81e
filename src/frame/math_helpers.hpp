#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Core::Helpers {

// An axis-aligned box given by its centre and size.
struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};

    glm::vec3 Min() const { return Center - Size * 0.5f; }
    glm::vec3 Max() const { return Center + Size * 0.5f; }
};

// Range wrapping and small grid and box geometry.
class MathHelpers {
public:
    MathHelpers() = delete;

    // Wraps value into [0, len].
    static float Repeat(float value, float len);
    // Wraps value into [min, max].
    static float Repeat(float value, float min, float max);
    static glm::vec2 Repeat(glm::vec2 value, glm::vec2 min, glm::vec2 max);
    static glm::vec3 Repeat(glm::vec3 value, glm::vec3 min, glm::vec3 max);

    // The cells of the rectangle from `from` (included) to `to` (excluded), x-major; at least
    // one column and one row, so an empty rectangle still yields `from`.
    static std::vector<glm::ivec2> GetRectIterator(glm::ivec2 from, glm::ivec2 to);

    // The sign of each component: 1, -1, or 0 for zero (and NaN).
    static glm::ivec2 VelocityToGridOffset(glm::vec2 velocity);

    // The axis-aligned box around the box rotated about its centre; for a rotation about the
    // vertical axis this encloses the rotated footprint and keeps the height.
    static Bounds RotateBoundsY(const Bounds& bounds, const glm::quat& rotation);
};

}  // namespace Core::Helpers
