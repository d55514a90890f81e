/*
 * Turns pointer events into clicks, slider values and scrolled content. Button and Slider ask
 * IsInteractable at the moment of the event, and the slider maps the pointer's place along its
 * rectangle to a value that SetValue settles and announces. ScrollRect sends drags and wheel turns
 * alike through MoveContent, which shifts the content and then corrects it against the viewport.
 */
#include "platform/ui/selectable.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_event_data.hpp"
#include "platform/ui/rect_transform.hpp"

namespace ui {

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    for (const CanvasGroup* group : gameObject().GetComponentsInParent<CanvasGroup>(true)) {
        if (!group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::Fields(engine::FieldVisitor& visit) {
    visit("interactable", interactable);
    visit("targetGraphic", targetGraphic);
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::Fields(engine::FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("onClick", onClick);
}

float Slider::Clamped(float value) const {
    // std::clamp needs its bounds in order, so a slider whose minValue is above its maxValue is
    // handled too.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    float result = std::clamp(value, low, high);
    if (wholeNumbers) {
        result = std::round(result);
    }
    return result;
}

void Slider::SetValue(float value) {
    const float next = Clamped(value);
    // Compared after clamping and rounding: with whole numbers and a value of 3, a drag to 3.2
    // raises nothing.
    if (next == value_) {
        return;
    }
    // Stored before the event, so handlers reading value() see the new value.
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamped(value);
}

glm::vec2 Slider::ScreenPointOf(float value) const {
    const auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {0, 0};
    }
    const Rect r = rect->rect();
    // Equal bounds would divide by zero; they place the point at the left edge instead.
    const float share = maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
    return rect->TransformPoint({r.x + r.width * std::clamp(share, 0.0f, 1.0f), r.center().y});
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const auto* rect = GetComponent<RectTransform>();
    // Checked on each press and drag, so a slider disabled in mid-drag stops following the
    // pointer.
    if (!IsInteractable() || rect == nullptr) {
        return;
    }
    const Rect r = rect->rect();
    if (r.width <= 0) {
        return;
    }
    // Local x counts from the pivot, hence the subtraction. With r.x -100 and width 200, a pointer
    // at local x 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const float share =
        std::clamp((rect->InverseTransformPoint(data.position).x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::OnPointerDown(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnBeginDrag(PointerEventData& /*data*/) {}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::Fields(engine::FieldVisitor& visit) {
    Selectable::Fields(visit);
    visit("minValue", minValue);
    visit("maxValue", maxValue);
    visit("wholeNumbers", wholeNumbers);
    visit("value", value_);
    visit("onValueChanged", onValueChanged);
}

void ScrollRect::MoveContent(glm::vec2 pixels) {
    RectTransform* moved = content.get();
    if (moved == nullptr) {
        return;
    }
    const glm::vec2 scale = moved->worldScale();
    // Pixels become layout units: 30 pixels at scale 1.5 are 20 units. A switched-off axis or a
    // zero scale gives no step.
    glm::vec2 step{horizontal && scale.x > 0 ? pixels.x / scale.x : 0,
                   vertical && scale.y > 0 ? pixels.y / scale.y : 0};
    glm::vec2 position = moved->anchoredPosition + step;
    // Keep the content covering the viewport where it is larger, and inside it where smaller.
    if (const RectTransform* view =
            viewport.get() != nullptr ? viewport.get() : GetComponent<RectTransform>()) {
        // Applied provisionally, because screenRect measures the content where it currently lies.
        moved->SetAnchoredPosition(position);
        const Rect inner = moved->screenRect();
        const Rect outer = view->screenRect();
        glm::vec2 fix{0, 0};
        for (int axis = 0; axis < 2; ++axis) {
            const float innerMin = inner.min()[axis];
            const float innerMax = inner.max()[axis];
            const float outerMin = outer.min()[axis];
            const float outerMax = outer.max()[axis];
            // Content spanning 20 to 320 over a viewport of 0 to 100 leaves a gap at the low side,
            // so the fix is -20. This runs on both axes, including one with scrolling off.
            if (innerMax - innerMin >= outerMax - outerMin) {
                if (innerMin > outerMin) {
                    fix[axis] = outerMin - innerMin;
                } else if (innerMax < outerMax) {
                    fix[axis] = outerMax - innerMax;
                }
            } else if (innerMax > outerMax) {
                fix[axis] = outerMax - innerMax;
            } else if (innerMin < outerMin) {
                fix[axis] = outerMin - innerMin;
            }
        }
        // The fix was measured in pixels, so it is converted like the step.
        position += glm::vec2(scale.x > 0 ? fix.x / scale.x : 0, scale.y > 0 ? fix.y / scale.y : 0);
    }
    moved->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*data*/) {}

void ScrollRect::OnDrag(PointerEventData& data) {
    MoveContent(data.delta);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {}

void ScrollRect::OnScroll(PointerEventData& data) {
    // Wheel forward moves the content down, showing what lies above.
    MoveContent(-data.scrollDelta * scrollSensitivity);
}

void ScrollRect::Fields(engine::FieldVisitor& visit) {
    visit("content", content);
    visit("viewport", viewport);
    visit("horizontal", horizontal);
    visit("vertical", vertical);
    visit("scrollSensitivity", scrollSensitivity);
}

}  // namespace ui
