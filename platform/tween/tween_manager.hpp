#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/frame_hooks.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_id.hpp"
#include "platform/tween/value_tween.hpp"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace tween {

/// Makes tweens and sequences and advances them once per frame at the engine's
/// `FramePoint::AdvanceTweens` hook (after every Update, before the waits resume). Building
/// one installs the hook; destroying it removes the hook and ends every tween. One per engine;
/// it must not outlive the engine.
///
/// Tweens advance in the order they were made; one made during the advance waits for the next
/// frame. Errors from game callbacks go to the engine's log and play goes on.
class TweenManager {
public:
    explicit TweenManager(engine::Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Drives `setter` from `getter`'s value at the start to `end` over `duration` seconds.
    /// Raises std::invalid_argument for a negative or non-finite duration.
    template <class T>
    std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter getter,
                                      typename ValueTween<T>::Setter setter, const T& end,
                                      float duration) {
        return Track(std::shared_ptr<ValueTween<T>>(
            new ValueTween<T>(runtime_, std::move(getter), std::move(setter), end, duration)));
    }

    /// An empty sequence; it completes at once unless something is added before the next
    /// advance.
    std::shared_ptr<Sequence> CreateSequence();

    /// Ends every running tween with this id (paused ones too); returns how many.
    std::size_t Kill(const TweenId& id, bool complete = false);
    /// Ends every running tween bound to `target`; returns how many.
    std::size_t KillTarget(const engine::Object& target, bool complete = false);
    void KillAll(bool complete = false);

    /// Tweens not yet killed or complete, paused ones included (not counting those inside
    /// sequences).
    std::size_t activeCount() const;

    /// One advance of every tween; the frame hook calls it.
    void Update();

private:
    template <class T>
    std::shared_ptr<T> Track(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }
    std::size_t KillWhere(const std::function<bool(const Tween&)>& match, bool complete);

    engine::Engine& engine_;
    std::shared_ptr<detail::Runtime> runtime_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    engine::FrameHooks::Handle hook_;
};

}  // namespace tween
