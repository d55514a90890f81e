#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/tween/value_tween.hpp"

namespace tween {
class TweenManager;
}

namespace ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of UI values, bound to their component: they end when its object is destroyed and
// never touch it afterwards. Scale and z angle are the Transform's (tween::Scale, RotateLocal).

std::shared_ptr<tween::ValueTween<glm::vec2>> AnchorPos(tween::TweenManager& tweens,
                                                        RectTransform& rect, glm::vec2 end,
                                                        float duration);
std::shared_ptr<tween::ValueTween<glm::vec2>> SizeDelta(tween::TweenManager& tweens,
                                                        RectTransform& rect, glm::vec2 end,
                                                        float duration);
std::shared_ptr<tween::ValueTween<float>> Fade(tween::TweenManager& tweens, CanvasGroup& group,
                                               float end, float duration);
std::shared_ptr<tween::ValueTween<float>> Fade(tween::TweenManager& tweens, Graphic& graphic,
                                               float end, float duration);

}  // namespace ui
