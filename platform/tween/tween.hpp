#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/tween_id.hpp"
#include "platform/tween/tween_runtime.hpp"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace tween {

class Sequence;
class TweenManager;

/// How a tween with several loops plays them: each from the start again, or back and forth.
enum class LoopType {
    Restart,
    Yoyo,
};

/// A timed animation on its manager's clock: an optional delay, then one or more loops of its
/// duration. Value tweens and sequences derive from it. Made by a TweenManager and held through
/// `std::shared_ptr`; a handle stays safe to use after the tween has ended (it does nothing).
///
/// A tween starts (reads its start values) when its delay has run out, not when it is made, so
/// a tween made during a frame starts at that frame's time. It is bound to its target: when
/// the target is destroyed (or only asked to be), the tween ends at once, touching nothing and
/// calling nothing. A tween added to a sequence is driven by it: its own clock, target binding,
/// pause, kill and complete give way to the sequence's.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Loop count for a tween that repeats until killed.
    static constexpr int kEndless = -1;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    /// Seconds before the first loop. Raises std::invalid_argument for a negative or
    /// non-finite delay, std::logic_error once the tween has started or joined a sequence.
    Tween& SetDelay(float seconds);
    /// Plays `loops` loops (0 counts as 1, a negative count repeats without end). Raises
    /// std::logic_error once the tween has started or joined a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Switches clocks; the time already played is kept.
    Tween& SetTimeMode(TimeMode mode);
    Tween& SetId(TweenId id);
    /// Binds the tween to `target`: it ends when the target is destroyed.
    Tween& SetTarget(const engine::Object& target);

    /// After the last loop (once).
    Tween& OnComplete(std::function<void()> callback);
    /// After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    /// After every advance once the delay has run out.
    Tween& OnUpdate(std::function<void()> callback);

    /// Stops where it stands until Play.
    void Pause();
    void Play();
    /// Jumps to the end: values at their end, callbacks not yet passed run in timeline order,
    /// then OnComplete. A tween that loops without end finishes its current loop.
    void Complete();
    /// Ends the tween; with `complete`, first as Complete does.
    void Kill(bool complete = false);

    /// Neither killed nor complete.
    bool IsActive() const { return !killed_ && !complete_ && runtime_->time != nullptr; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsComplete() const { return complete_; }
    /// One loop, or every loop (infinite for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    const TweenId& id() const { return id_; }

protected:
    Tween(std::shared_ptr<detail::Runtime> runtime, double duration);

    /// The delay has run out for the first time: read start values.
    virtual void Begin() {}
    /// Shows the tween at `position` seconds into one loop; `forward` tells which way the
    /// play head moves (a sequence runs its callbacks only forwards).
    virtual void Render(double position, bool forward) = 0;
    /// A Restart loop begins again: return to the start state.
    virtual void Rewind() {}

    double duration() const { return duration_; }
    void SetDuration(double duration) { duration_ = duration; }
    /// Raises std::logic_error when the timing can no longer change.
    void RequireUnlocked() const;
    /// Runs a game callback; an error goes to the engine's log and play goes on.
    void Fire(const std::function<void()>& callback) const {
        // Most tweens leave most callbacks unset; those cost no call.
        if (callback) {
            FireSet(callback);
        }
    }
    /// Killed, or inside a sequence that was.
    bool Halted() const {
        for (const Tween* tween = this; tween != nullptr; tween = tween->parent_) {
            if (tween->killed_) {
                return true;
            }
        }
        return false;
    }
    /// Halted, or its target (or that of a sequence it is in) has been asked to go: what game
    /// code ran meanwhile may have destroyed it.
    bool Stopped() const {
        // Halted and TargetGone in one walk up the sequences: neither has effects, and any
        // level found killed or without its target makes the answer true.
        for (const Tween* tween = this; tween != nullptr; tween = tween->parent_) {
            if (tween->killed_ || !tween->TargetAlive()) {
                return true;
            }
        }
        return false;
    }
    bool TargetGone() const {
        for (const Tween* tween = this; tween != nullptr; tween = tween->parent_) {
            if (!tween->TargetAlive()) {
                return true;
            }
        }
        return false;
    }
    bool TargetAlive() const { return target_ == nullptr || BoundTargetAlive(); }

private:
    friend class Sequence;
    friend class TweenManager;

    bool Finite() const { return loops_ > 0; }
    /// Delay plus every loop; infinite for endless loops.
    double FullDuration() const {
        if (!Finite()) {
            return std::numeric_limits<double>::infinity();
        }
        return delay_ + duration_ * loops_;
    }
    void FireSet(const std::function<void()>& callback) const;
    /// Called wherever a tween may stop belonging in its manager's list.
    void SweepDue() const { runtime_->sweepDue = true; }
    void MarkKilled() {
        killed_ = true;
        SweepDue();
    }
    void MarkComplete() {
        complete_ = true;
        SweepDue();
    }
    /// TargetAlive for a tween bound to a target.
    bool BoundTargetAlive() const;
    std::int64_t LoopAt(double active) const;
    /// Moves the play head to `time` seconds of the tween's own time (delay included).
    /// `targetAlive`: the caller has just seen the target alive, with nothing run since.
    void Goto(double time, bool forward, bool targetAlive = false);
    void RenderLoop(std::int64_t loop, double position, bool forward);
    void FinishCurrentLoop();
    double OwnTime() const;
    /// The manager's per-frame advance of a tween it drives.
    void Step();
    void CompleteNow();
    bool MatchesTarget(const engine::Object& target) const;
    /// Paused, unnamed, unbound and held by nobody but the manager: it can never run again.
    bool Unreachable(long holders) const {
        return paused_ && holders == 1 && id_.empty() && target_ == nullptr;
    }

    std::shared_ptr<detail::Runtime> runtime_;
    double duration_;
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TimeMode timeMode_ = TimeMode::Scaled;
    TweenId id_;
    const engine::Object* target_ = nullptr;
    // The target as the kind of object it is, found once when bound (an object keeps its
    // kind while it lives): what tells whether it has been asked to go.
    const engine::Component* targetComponent_ = nullptr;
    const engine::GameObject* targetObject_ = nullptr;
    std::weak_ptr<const void> targetLife_;
    std::function<void()> onComplete_;
    std::function<void()> onStepComplete_;
    std::function<void()> onUpdate_;

    // Own time 0 on the clock; moved on by pauses.
    double anchor_ = 0;
    double pausedAt_ = 0;
    std::int64_t loop_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    // Advancing now: a Complete asked for by its own callbacks waits until the step is done.
    bool busy_ = false;
    bool completeAsked_ = false;
    // The sequence driving this tween, if any. Only asked while that sequence advances it
    // (from the sequence's own Render or Rewind), so every sequence up the chain is alive on
    // the stack then: a plain pointer, with no reference count to lock on every question.
    const Tween* parent_ = nullptr;
};

}  // namespace tween
