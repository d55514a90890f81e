#pragma once

#include <glm/glm.hpp>

namespace engine {

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    /// `direction` is normalised; a zero direction becomes forward (+Z).
    Ray(const glm::vec3& from, const glm::vec3& towards)
        : origin(from),
          direction(glm::length(towards) > 0 ? glm::normalize(towards) : glm::vec3(0, 0, 1)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
