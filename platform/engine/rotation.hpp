#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Rotation helpers in the engine's axes: +X right, +Y up, +Z forward.

/// The rotation by `degrees` about `axis`.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

/// The rotation from Euler angles in degrees, applied about Z, then X, then Y.
glm::quat Euler(const glm::vec3& degrees);

/// The rotation whose forward (+Z) points along `forward` and whose up lies towards `up`.
/// A zero `forward` gives the identity; a `forward` along `up` keeps forward exact and picks
/// some up at right angles to it.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace engine
