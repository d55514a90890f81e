/*
 * Builds quaternions from an axis and angle, from Euler angles, or from a forward and an up
 * direction.
 */
#include "platform/engine/rotation.hpp"

#include <cmath>

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& degrees) {
    // Products apply from right to left, so Z turns first and Y last.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < kTiny) {
        return {1, 0, 0, 0};
    }
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // Here `up` is zero or parallel to `forward`, so another axis stands in, chosen not to be
    // nearly parallel itself. Looking along +Y uses +Z, giving right -X and up +Z.
    if (glm::length(r) < kTiny) {
        const glm::vec3 fallback = std::abs(f.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
        r = glm::cross(fallback, f);
    }
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    // Columns are where the local axes X, Y and Z end up.
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace engine
