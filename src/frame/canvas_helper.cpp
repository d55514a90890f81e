#include "frame/canvas_helper.hpp"

#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"

namespace Core::Helpers {

glm::vec3 CanvasHelper::WorldPosToRectPos(const engine::Camera& cam, glm::vec2 rootRectSize,
                                          glm::vec3 targetPos) {
    const glm::vec3 screenPoint = cam.WorldToScreenPoint(targetPos);
    const engine::Screen& screen = cam.engine().screen();
    return {screenPoint.x * rootRectSize.x / static_cast<float>(screen.width),
            screenPoint.y * rootRectSize.y / static_cast<float>(screen.height), 0.0f};
}

}  // namespace Core::Helpers
