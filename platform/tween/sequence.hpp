#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.hpp"

namespace tween {

/// A timeline of tweens, intervals and callbacks. Tweens placed at the same time run in
/// parallel; callbacks run when the play head passes them going forward, in timeline order
/// (several in one frame included). Built before it starts: once it has started (or joined
/// another sequence) it cannot change.
///
/// A tween can join one sequence, before it has started, and only with a finite loop count;
/// the sequence then shares its ownership.
class Sequence final : public Tween {
public:
    /// At the end of the timeline.
    Sequence& Append(Tween& tween);
    /// At the start of the element added last (time 0 in an empty sequence).
    Sequence& Join(Tween& tween);
    /// At `position` seconds from the timeline's start.
    Sequence& Insert(float position, Tween& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float position, std::function<void()> callback);

private:
    friend class TweenManager;

    struct Element {
        double at;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        // The tween's own time last shown; below 0 while never reached.
        double shown = -1;
        bool fired = false;
    };

    explicit Sequence(std::shared_ptr<detail::Runtime> runtime);

    void Add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback);
    static double CheckedTime(float seconds, const char* what);

    void Render(double position, bool forward) override;
    void Rewind() override;

    // Sorted by `at`; elements at the same time keep the order they were added in.
    std::vector<Element> elements_;
    double lastAt_ = 0;
};

}  // namespace tween
