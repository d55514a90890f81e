#include "platform/engine/camera.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

float Camera::aspect() const {
    const Screen& screen = engine().screen();
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform& view = transform();
    const glm::vec3 local = glm::inverse(view.rotation()) * (world - view.position());
    const float halfHeight =
        orthographic ? orthographicSize : local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const Screen& screen = engine().screen();
    return {viewport.x * static_cast<float>(screen.width),
            viewport.y * static_cast<float>(screen.height), viewport.z};
}

void Camera::Fields(FieldVisitor& visit) {
    visit("fieldOfView", fieldOfView);
    visit("nearClipPlane", nearClipPlane);
    visit("farClipPlane", farClipPlane);
    visit("orthographic", orthographic);
    visit("orthographicSize", orthographicSize);
}

}  // namespace engine
