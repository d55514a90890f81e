#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace UI {

// How far a drag of `delta` pixels moves the view across the ground, `speed` world units a
// pixel, for a camera turned by `cameraRotation`: only the camera's heading about the vertical
// axis counts, and the ground follows the finger (dragging right moves the view left).
glm::vec3 PanOffset(const glm::quat& cameraRotation, glm::vec2 delta, float speed);

}  // namespace UI
