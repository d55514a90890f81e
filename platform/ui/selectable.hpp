#pragma once

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/scene_event.hpp"

namespace ui {

class Graphic;
class RectTransform;

/// A control the player works: it reacts only while interactable (its own flag and every
/// CanvasGroup above it), but it receives its pointer events either way, so other components
/// on its object (a click sound) still hear them.
class Selectable : public engine::Component {
public:
    bool interactable = true;
    /// The graphic that takes its taps (shown greyed when not interactable).
    engine::WeakRef<Graphic> targetGraphic;

    bool IsInteractable() const;

    void Fields(engine::FieldVisitor& visit) override;
};

/// Raises `onClick` on a click while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent onClick;

    void OnPointerClick(PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visit) override;
};

/// A value in [minValue, maxValue] (whole numbers optionally), set by pressing and dragging
/// along its rectangle from left to right; `onValueChanged` hears each change.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IBeginDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneFloatEvent onValueChanged;

    float value() const { return value_; }
    /// Sets the value (clamped, rounded for whole numbers) and raises the change if it changed.
    void SetValue(float value);
    /// The same without raising the change.
    void SetValueWithoutNotify(float value);
    /// The screen point of a value along the slider's rectangle.
    glm::vec2 ScreenPointOf(float value) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visit) override;

private:
    float Clamped(float value) const;
    void SetFromPointer(const PointerEventData& data);

    float value_ = 0;
};

/// Scrolls its `content` inside its `viewport` by dragging or the scroll wheel, kept so that
/// the content never leaves a gap inside the viewport.
class ScrollRect : public engine::Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    engine::WeakRef<RectTransform> content;
    engine::WeakRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 20;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void Fields(engine::FieldVisitor& visit) override;

private:
    void MoveContent(glm::vec2 pixels);
};

}  // namespace ui
