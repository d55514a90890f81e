/*
 * Maps scene points to rectangle coordinates; the camera overload takes the current projection and
 * leaves the arithmetic to the other.
 */
#include "frame/canvas_helper.hpp"

namespace Core::Helpers {

glm::vec3 CanvasHelper::WorldPosToRectPos(const engine::Camera& cam, glm::vec2 rootRectSize,
                                          glm::vec3 targetPos) {
    return WorldPosToRectPos(cam.CurrentProjection(), rootRectSize, targetPos);
}

glm::vec3 CanvasHelper::WorldPosToRectPos(const engine::Camera::Projection& view,
                                          glm::vec2 rootRectSize, glm::vec3 targetPos) {
    const glm::vec3 screenPoint = view.WorldToScreenPoint(targetPos);
    // On a screen 1920 wide with a rectangle 960 wide, x = 480 becomes 480 * 960 / 1920 = 240. The
    // depth is dropped.
    return {screenPoint.x * rootRectSize.x / view.screen.x,
            screenPoint.y * rootRectSize.y / view.screen.y, 0.0f};
}

}  // namespace Core::Helpers
