#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/animation_curve.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace tween {
class TweenManager;
}

namespace ui {
class CanvasGroup;
}

namespace UI {

// In its first frame, floats `_floatingElement` up by `_offset` while fading `_canvasGroup`
// out, both over `_duration`; it leaves its own end to its owner.
class UIFloatingText : public engine::Component {
public:
    using ConstructDeps = di::Deps<tween::TweenManager>;
    void Construct(tween::TweenManager& tweens) { _tweens = &tweens; }

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::CanvasGroup> _canvasGroup;
    engine::WeakRef<engine::Transform> _floatingElement;
    float _offset = 1;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _fadeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _duration = 1;

protected:
    void Start() override;

private:
    tween::TweenManager* _tweens = nullptr;
};

}  // namespace UI
