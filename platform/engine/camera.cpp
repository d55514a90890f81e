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

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const Transform& view = transform();
    const float x = viewport.x * 2 - 1;
    const float y = viewport.y * 2 - 1;
    if (orthographic) {
        const glm::vec3 local{x * orthographicSize * aspect(), y * orthographicSize, nearClipPlane};
        return Ray(view.position() + view.rotation() * local, view.forward());
    }
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 towards{x * halfHeight * aspect(), y * halfHeight, 1};
    return Ray(view.position() + view.rotation() * (towards * nearClipPlane),
               view.rotation() * towards);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const Screen& size = engine().screen();
    const float width = size.width > 0 ? static_cast<float>(size.width) : 1.0f;
    const float height = size.height > 0 ? static_cast<float>(size.height) : 1.0f;
    return ViewportPointToRay({screen.x / width, screen.y / height});
}

Camera* Camera::main(const Engine& engine) {
    return engine.FindObjectOfType<Camera>();
}

void Camera::Fields(FieldVisitor& visit) {
    visit("fieldOfView", fieldOfView);
    visit("nearClipPlane", nearClipPlane);
    visit("farClipPlane", farClipPlane);
    visit("orthographic", orthographic);
    visit("orthographicSize", orthographicSize);
}

}  // namespace engine
