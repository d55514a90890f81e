#include "ui/selection/pan_offset.hpp"

#include <cmath>

#include "platform/engine/rotation.hpp"

namespace UI {

glm::vec3 PanOffset(const glm::quat& cameraRotation, glm::vec2 delta, float speed) {
    const glm::vec3 forward = cameraRotation * glm::vec3(0, 0, 1);
    // The yaw of rotations applied Z, then X, then Y is the heading of the forward vector.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const glm::quat heading = engine::AngleAxis(yaw, glm::vec3(0, 1, 0));
    return heading * glm::vec3(-delta.x * speed, 0, -delta.y * speed);
}

}  // namespace UI
