#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/ray.hpp"

namespace engine {

class Engine;

/// A camera: looks along its transform's forward and projects world points onto the
/// engine's screen, perspective or orthographic.
class Camera : public Component {
public:
    /// Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    /// Half the vertical extent of the view in world units (orthographic).
    float orthographicSize = 5;

    /// Screen width over height.
    float aspect() const;
    /// (0, 0) at the lower left of the view, (1, 1) at the upper right; z is the distance in
    /// front of the camera along its forward.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    /// The same in screen pixels from the lower left corner.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    /// The camera's view and the screen as they are now, for projecting many points: the same
    /// results as the camera's own, without reading its hierarchy again for each point.
    struct Projection {
        glm::quat inverseRotation{1, 0, 0, 0};
        glm::vec3 position{0, 0, 0};
        bool orthographic = false;
        float orthographicSize = 5;
        float tanHalfFieldOfView = 0;
        float aspect = 1;
        glm::vec2 screen{0, 0};

        glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
        glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    };
    Projection CurrentProjection() const;
    /// The ray from the near plane through a viewport point ((0, 0) lower left, (1, 1) upper
    /// right): from the camera's position outwards (perspective), or straight along forward
    /// (orthographic).
    Ray ViewportPointToRay(const glm::vec2& viewport) const;
    /// The same through a point in screen pixels from the lower left corner.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    /// The engine's main camera: the first camera whose object is active, scenes in load
    /// order; nullptr when there is none.
    static Camera* main(const Engine& engine);

    void Fields(FieldVisitor& visit) override;

private:
    /// The tangent of half the vertical field of view.
    float TanHalfFieldOfView() const;

    // The tangent, kept with the field of view it was worked out from (compared bit for bit):
    // views are projected through many times a frame and the field of view rarely changes.
    mutable float tanHalfFrom_ = 0;
    mutable float tanHalf_ = 0;
    mutable bool tanHalfKnown_ = false;
};

}  // namespace engine
