#pragma once

#include <memory>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/event_handlers.hpp"
#include "platform/ui/scene_event.hpp"

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace UI {

// A press-and-hold upgrade button: a tap raises `_gradeHandler` once; held for TapDelay it
// raises it Frequency times a second until released or disabled. Timed on unscaled time.
class UIGradeButton : public engine::Component,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IPointerClickHandler {
public:
    static constexpr float TapDelay = 1.0f;
    static constexpr float Frequency = 10.0f;
    static constexpr float Interval = 1.0f / Frequency;

    using ConstructDeps = di::Deps<tween::TweenManager>;
    void Construct(tween::TweenManager& tweens) { _tweens = &tweens; }

    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;

    bool IsRepeating() const;

    void Fields(engine::FieldVisitor& visit) override;

    ui::SceneEvent _gradeHandler;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    void StartRepeat();

    tween::TweenManager* _tweens = nullptr;
    std::shared_ptr<tween::Sequence> _delayTween;
    std::shared_ptr<tween::Sequence> _longtapTween;
};

}  // namespace UI
