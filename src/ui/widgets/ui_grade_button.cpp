/*
 * Turns a press into two chained tween timers: a one-shot delay, whose completion starts an
 * endless loop that invokes the handler at each step. At most one of them is held at a time, and a
 * click invokes the handler independently of both.
 */
#include "ui/widgets/ui_grade_button.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"

namespace UI {

void UIGradeButton::OnPointerDown(ui::PointerEventData& /*data*/) {
    // A repeated press would otherwise overwrite the handle of a timer still running.
    Stop();
    if (_tweens == nullptr) {
        return;
    }
    _delayTween = _tweens->CreateSequence();
    _delayTween->AppendInterval(TapDelay);
    _delayTween->SetTimeMode(tween::TimeMode::Unscaled);
    _delayTween->SetTarget(*this);
    _delayTween->OnComplete([this] {
        _delayTween = nullptr;
        StartRepeat();
    });
}

void UIGradeButton::StartRepeat() {
    _longtapTween = _tweens->CreateSequence();
    // One loop lasts 1 / 10 = 0.1 s, so the first repeat comes about 1.1 s after the press.
    _longtapTween->AppendInterval(Interval);
    _longtapTween->SetLoops(tween::Tween::kEndless);
    _longtapTween->SetTimeMode(tween::TimeMode::Unscaled);
    _longtapTween->SetTarget(*this);
    _longtapTween->OnStepComplete([this] { _gradeHandler.Invoke(); });
}

void UIGradeButton::OnPointerUp(ui::PointerEventData& /*data*/) {
    Stop();
}

void UIGradeButton::OnPointerClick(ui::PointerEventData& /*data*/) {
    _gradeHandler.Invoke();
}

bool UIGradeButton::IsRepeating() const {
    return _longtapTween != nullptr;
}

void UIGradeButton::Stop() {
    // Pointers to the members, so that the reset reaches them and not copies.
    for (std::shared_ptr<tween::Sequence>* timer : {&_delayTween, &_longtapTween}) {
        if (*timer != nullptr) {
            (*timer)->Kill();
            *timer = nullptr;
        }
    }
}

void UIGradeButton::Fields(engine::FieldVisitor& visit) {
    visit("_gradeHandler", _gradeHandler);
}

}  // namespace UI
