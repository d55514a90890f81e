/*
 * Carries a tween from its creation to its end. Each frame Step turns clock time into the tween's
 * own time and gives it to Goto, which starts the tween, crosses loop borders, renders and fires
 * callbacks; a sequence calls Goto directly for the tweens it drives. Rendering and callbacks can
 * run game code that kills the tween or destroys its target, so Goto asks Stopped before it goes
 * on. Complete uses the same path to reach the end, but waits while a step is running. A tween
 * that is over raises the sweep flag, and the manager drops it later.
 */
#include "platform/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace tween {
namespace {

using detail::kReachTolerance;

/// Marks a tween as advancing for the scope, also when game code throws.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : busy_(busy), was_(busy) { busy_ = true; }
    // Puts back the earlier value rather than false, so an inner scope would not end an outer one.
    ~BusyScope() { busy_ = was_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
    bool was_;
};

}  // namespace

Tween::Tween(std::shared_ptr<detail::Runtime> runtime, double duration)
    : runtime_(std::move(runtime)), duration_(duration) {
    if (!std::isfinite(duration) || duration < 0) {
        throw std::invalid_argument(
            "tween duration must be a finite number of seconds, not "
            "negative");
    }
    anchor_ = runtime_->Now(timeMode_);
}

Tween& Tween::SetDelay(float seconds) {
    RequireUnlocked();
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument(
            "tween delay must be a finite number of seconds, not "
            "negative");
    }
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    RequireUnlocked();
    loops_ = loops < 0 ? kEndless : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    // Keeps own time by moving the anchor: with anchor 10 and the old clock at 13, 3 s are played;
    // if the new clock reads 50, the anchor becomes 47. A paused tween also needs its pause moment
    // on the new clock, or the difference would be wrong.
    const double played = (paused_ ? pausedAt_ : runtime_->Now(timeMode_)) - anchor_;
    timeMode_ = mode;
    const double now = runtime_->Now(mode);
    anchor_ = now - played;
    if (paused_) {
        pausedAt_ = now;
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    id_ = std::move(id);
    // Clearing the id can make a paused tween unreachable, so the list needs another look.
    SweepDue();
    return *this;
}

Tween& Tween::SetTarget(const engine::Object& target) {
    // The address serves for comparison in MatchesTarget; whether the object still exists is told
    // by the weak lifetime below.
    target_ = &target;
    targetComponent_ = dynamic_cast<const engine::Component*>(&target);
    targetObject_ = dynamic_cast<const engine::GameObject*>(&target);
    targetLife_ = target.lifetime();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

void Tween::Pause() {
    // IsActive is also false once the manager is gone, which keeps Now below from being asked
    // without a clock.
    if (nested_ || paused_ || !IsActive()) {
        return;
    }
    paused_ = true;
    pausedAt_ = runtime_->Now(timeMode_);
    SweepDue();
}

void Tween::Play() {
    if (nested_ || !paused_) {
        return;
    }
    paused_ = false;
    // Moves own time 0 on by the length of the pause: anchor 0, paused at 2 and resumed at 5 gives
    // anchor 3, so play goes on from 2.
    anchor_ += runtime_->Now(timeMode_) - pausedAt_;
}

void Tween::Complete() {
    if (nested_ || !IsActive()) {
        return;
    }
    if (busy_) {
        // Finishing here would enter Goto a second time while the outer call still works with its
        // earlier time and loop.
        completeAsked_ = true;
        return;
    }
    CompleteNow();
}

void Tween::Kill(bool complete) {
    if (nested_ || !IsActive()) {
        return;
    }
    if (complete) {
        Complete();
        return;
    }
    // Takes effect even in the middle of a step: Goto sees the flag at its next Stopped check.
    MarkKilled();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return static_cast<float>(duration_);
    }
    if (!Finite()) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(duration_ * loops_);
}

void Tween::RequireUnlocked() const {
    if (started_ || nested_) {
        throw std::logic_error(
            "a tween's timing cannot change once it has started or joined a "
            "sequence");
    }
}

void Tween::FireSet(const std::function<void()>& callback) const {
    // A copy: the callback may replace itself on this tween while it runs.
    const auto run = callback;
    if (runtime_->log != nullptr) {
        runtime_->log->Guarded(run);
    } else {
        try {
            run();
        } catch (...) {
            // No log left to report to; play must go on regardless.
        }
    }
}

bool Tween::BoundTargetAlive() const {
    // Must come first: once the lifetime has expired, the pointers below dangle. After that,
    // isDestroyed catches an object asked to go but still in memory; a target of neither kind
    // counts as alive for as long as its lifetime lasts.
    if (targetLife_.expired()) {
        return false;
    }
    if (targetComponent_ != nullptr) {
        return !targetComponent_->isDestroyed();
    }
    return targetObject_ == nullptr || !targetObject_->isDestroyed();
}

std::int64_t Tween::LoopAt(double active) const {
    // A single loop is always loop 0, whatever the time: no division to find it.
    if (duration_ <= 0 || loops_ == 1) {
        return 0;
    }
    // With 1 s loops, 2.5 s falls in loop 2. The tolerance puts a time a hair short of a border
    // into the next loop, and the clamp keeps the exact end of 3 loops in loop 2. For endless
    // tweens the cap keeps the cast within range.
    const double loop = std::floor((active + kReachTolerance) / duration_);
    const double last = Finite() ? loops_ - 1 : static_cast<double>(INT64_MAX / 2);
    return static_cast<std::int64_t>(std::clamp(loop, 0.0, last));
}

void Tween::Goto(double time, bool forward, bool targetAlive) {
    if (Halted() || (!targetAlive && !TargetAlive())) {
        return;
    }
    const double full = FullDuration();
    // Snaps a time just short of the end onto it, so rounding cannot keep the completion test
    // below from passing.
    time = time + kReachTolerance >= full ? full : std::max(time, 0.0);
    if (!forward) {
        complete_ = false;
    }
    if (time + kReachTolerance < delay_) {
        // Moved back into its delay, a started tween shows its start state; one that has not
        // started has nothing to undo.
        if (started_ && !forward) {
            loop_ = 0;
            RenderLoop(0, 0, false);
        }
        return;
    }
    if (!started_) {
        // Never cleared, so Begin runs once and replays reuse the start it prepared.
        started_ = true;
        // A loop of no length cannot repeat: it would never let the frame end.
        if (duration_ <= 0) {
            loops_ = 1;
        }
        Begin();
        if (Stopped()) {
            return;
        }
    }
    const double active = std::max(time - delay_, 0.0);
    const std::int64_t loop = LoopAt(active);
    if (forward) {
        // A long frame may skip several borders. Going from 0.5 to 2.5 with 1 s loops shows the
        // end of loops 0 and 1, firing the step callback for each, then loop 2 at 0.5. Yoyo needs
        // no Rewind, since its next loop starts where the last one ended.
        while (loop_ < loop) {
            RenderLoop(loop_, duration_, true);
            Fire(onStepComplete_);
            if (Stopped()) {
                return;
            }
            ++loop_;
            if (loopType_ == LoopType::Restart) {
                Rewind();
            }
        }
    } else {
        loop_ = loop;
    }
    const double position =
        std::clamp(active - static_cast<double>(loop) * duration_, 0.0, duration_);
    RenderLoop(loop, position, forward);
    if (Stopped()) {
        return;
    }
    Fire(onUpdate_);
    if (forward && !complete_ && Finite() && time >= full && !Stopped()) {
        // Marked before the callbacks, so a Complete or Kill called from them finds the tween
        // inactive and returns. The last loop's step callback fires here because the loop above
        // stops short of it.
        MarkComplete();
        Fire(onStepComplete_);
        if (!TargetGone()) {
            Fire(onComplete_);
        }
    }
}

void Tween::RenderLoop(std::int64_t loop, double position, bool forward) {
    const bool reversed = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // In a reversed loop of 2 s, position 0.5 is shown as 1.5 with the direction flipped; moving
    // back through such a loop therefore renders forward.
    Render(reversed ? duration_ - position : position, forward != reversed);
}

// Stands in for a jump to the full duration, which is infinite for an endless tween. One still in
// its delay is first brought to the start of its first loop, so that Begin has run before the end
// is shown.
void Tween::FinishCurrentLoop() {
    if (!started_) {
        Goto(delay_, true);
        if (Stopped() || complete_) {
            return;
        }
    }
    RenderLoop(loop_, duration_, true);
    if (Stopped()) {
        return;
    }
    Fire(onUpdate_);
    MarkComplete();
    Fire(onStepComplete_);
    if (!TargetGone()) {
        Fire(onComplete_);
    }
}

double Tween::OwnTime() const {
    return (paused_ ? pausedAt_ : runtime_->Now(timeMode_)) - anchor_;
}

void Tween::Step() {
    if (nested_ || !IsActive()) {
        return;
    }
    if (!TargetAlive()) {
        MarkKilled();
        return;
    }
    if (paused_) {
        return;
    }
    {
        // The scope closes before the deferred request is handled. The third argument spares Goto
        // a second target check, as nothing has run since the one above.
        BusyScope busy(busy_);
        Goto(OwnTime(), true, true);
    }
    if (completeAsked_ && IsActive()) {
        CompleteNow();
    }
}

void Tween::CompleteNow() {
    completeAsked_ = false;
    if (!TargetAlive()) {
        MarkKilled();
        return;
    }
    BusyScope busy(busy_);
    if (Finite()) {
        // Does not read the clock, so a paused tween can be completed too.
        Goto(FullDuration(), true);
    } else {
        FinishCurrentLoop();
    }
    // Whatever its callbacks did meanwhile, a completed tween is over.
    if (!killed_) {
        MarkComplete();
    }
}

bool Tween::MatchesTarget(const engine::Object& target) const {
    return target_ == &target && !targetLife_.expired();
}

}  // namespace tween
