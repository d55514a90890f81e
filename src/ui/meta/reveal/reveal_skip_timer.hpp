#pragma once

#include <memory>

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace UI {

// The window after a prize appears in which a tap fast-forwards its reveal. A new window, or
// a skip, ends the one before: each prize's window lasts its full time from its own start.
class RevealSkipTimer {
public:
    RevealSkipTimer() = default;
    ~RevealSkipTimer() { Kill(); }
    RevealSkipTimer(const RevealSkipTimer&) = delete;
    RevealSkipTimer& operator=(const RevealSkipTimer&) = delete;

    void Start(tween::TweenManager& tweens, float seconds);
    void Kill();
    bool IsRunning() const { return _sequence != nullptr; }

private:
    std::shared_ptr<tween::Sequence> _sequence;
};

}  // namespace UI
