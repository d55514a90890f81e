/*
 * Starts the rise and the fade as two separate tweens, each with its own curve. A missing element
 * or group drops only its half of the effect.
 */
#include "ui/widgets/ui_floating_text.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_tweens.hpp"

namespace UI {

namespace {

// The curve is captured by value, so the easing function does not depend on the component's field
// after Start has returned.
tween::EaseCurve Curve(const engine::AnimationCurve& curve) {
    return [curve](float t) { return curve.Evaluate(t); };
}

}  // namespace

void UIFloatingText::Start() {
    if (_tweens == nullptr) {
        return;
    }
    if (engine::Transform* floating = _floatingElement.get()) {
        // A rect is moved by its anchored position, any other transform by its local y. Both count
        // from the current place: a y of 10 with an `_offset` of 1 ends at 11.
        if (auto* rect = floating->gameObject().GetComponent<ui::RectTransform>()) {
            ui::AnchorPos(*_tweens, *rect, rect->anchoredPosition + glm::vec2(0, _offset),
                          _duration)
                ->SetEase(Curve(_curve));
        } else {
            tween::MoveLocalY(*_tweens, *floating, floating->localPosition().y + _offset, _duration)
                ->SetEase(Curve(_curve));
        }
    }
    if (ui::CanvasGroup* group = _canvasGroup.get()) {
        ui::Fade(*_tweens, *group, 0, _duration)->SetEase(Curve(_fadeCurve));
    }
}

void UIFloatingText::Fields(engine::FieldVisitor& visit) {
    visit("_canvasGroup", _canvasGroup);
    visit("_floatingElement", _floatingElement);
    visit("_offset", _offset);
    visit("_curve", _curve);
    visit("_fadeCurve", _fadeCurve);
    visit("_duration", _duration);
}

}  // namespace UI
