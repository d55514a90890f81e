#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/camera.hpp"

namespace Core::Helpers {

// Places user-interface elements over scene points.
class CanvasHelper {
public:
    CanvasHelper() = delete;

    // The camera's screen-pixel point of `targetPos` scaled into a root rectangle of size
    // `rootRectSize`: (x * width / screen width, y * height / screen height, 0), so an element
    // anchored at the rectangle's lower left corner sits over the point.
    static glm::vec3 WorldPosToRectPos(const engine::Camera& cam, glm::vec2 rootRectSize,
                                       glm::vec3 targetPos);
    // The same through a camera's view taken once for many points.
    static glm::vec3 WorldPosToRectPos(const engine::Camera::Projection& view,
                                       glm::vec2 rootRectSize, glm::vec3 targetPos);
};

}  // namespace Core::Helpers
