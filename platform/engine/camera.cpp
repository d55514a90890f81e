/*
 * Converts between world points and the screen, in both directions. World to screen goes through a
 * Projection, a copy of the camera's placement, lens settings and screen size, which the camera's
 * own methods take afresh on each call. Screen to world builds a ray from the live transform, with
 * pixels first scaled to viewport coordinates. Both directions share the aspect ratio and the
 * remembered tangent.
 */
#include "platform/engine/camera.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/same_bits.hpp"

namespace engine {

float Camera::aspect() const {
    const Screen& screen = engine().screen();
    // The casts come before the division to keep the fraction: 1920 by 1080 gives about 1.78, not
    // 1. A screen without height counts as square.
    return screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 1.0f;
}

float Camera::TanHalfFieldOfView() const {
    if (!tanHalfKnown_ || !SameBits(fieldOfView, tanHalfFrom_)) {
        tanHalf_ = std::tan(glm::radians(fieldOfView) * 0.5f);
        tanHalfFrom_ = fieldOfView;
        tanHalfKnown_ = true;
    }
    return tanHalf_;
}

Camera::Projection Camera::CurrentProjection() const {
    const Transform& view = transform();
    const Screen& screen = engine().screen();
    Projection projection;
    // The copy does not follow later changes to the camera or the screen, so take a new one after
    // either moves on. The transform's scale plays no part in the view.
    projection.inverseRotation = glm::inverse(view.rotation());
    projection.position = view.position();
    projection.orthographic = orthographic;
    projection.orthographicSize = orthographicSize;
    projection.tanHalfFieldOfView = TanHalfFieldOfView();
    projection.aspect = aspect();
    projection.screen = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    return projection;
}

glm::vec3 Camera::Projection::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 local = inverseRotation * (world - position);
    // In perspective the visible half height grows with depth. With a 90 degree view the tangent
    // is 1, so at depth 10 a point 5 above the axis lands at 0.5 + 0.5 * 5 / 10 = 0.75. A negative
    // depth makes the half height negative and mirrors the point, so check z before using x and y.
    const float halfHeight = orthographic ? orthographicSize : local.z * tanHalfFieldOfView;
    const float halfWidth = halfHeight * aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

glm::vec3 Camera::Projection::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return CurrentProjection().WorldToViewportPoint(world);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return CurrentProjection().WorldToScreenPoint(world);
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const Transform& view = transform();
    // Maps 0..1 to -1..1 about the centre of the view: 0.75 becomes 0.5.
    const float x = viewport.x * 2 - 1;
    const float y = viewport.y * 2 - 1;
    if (orthographic) {
        const glm::vec3 local{x * orthographicSize * aspect(), y * orthographicSize, nearClipPlane};
        return Ray(view.position() + view.rotation() * local, view.forward());
    }
    const float halfHeight = TanHalfFieldOfView();
    // With a z of 1, multiplying by nearClipPlane puts the origin exactly on the near plane,
    // whatever the viewport point.
    const glm::vec3 towards{x * halfHeight * aspect(), y * halfHeight, 1};
    return Ray(view.position() + view.rotation() * (towards * nearClipPlane),
               view.rotation() * towards);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const Screen& size = engine().screen();
    // A missing dimension counts as one pixel, which keeps the division below from dividing by
    // zero.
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
