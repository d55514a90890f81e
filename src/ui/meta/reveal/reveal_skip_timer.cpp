/*
 * Measures the tap window with a tween sequence; holding the sequence is what counts as running,
 * so both expiry and Kill end the window by letting go of it.
 */
#include "ui/meta/reveal/reveal_skip_timer.hpp"

#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"

namespace UI {

void RevealSkipTimer::Start(tween::TweenManager& tweens, float seconds) {
    Kill();
    std::shared_ptr<tween::Sequence> sequence = tweens.CreateSequence();
    // A raw pointer, because a shared one captured in the sequence's own callback would keep the
    // sequence alive. The comparison stops an outdated callback from clearing a newer window.
    tween::Sequence* self = sequence.get();
    sequence->AppendInterval(seconds);
    sequence->AppendCallback([this, self] {
        if (_sequence.get() == self) {
            _sequence.reset();
        }
    });
    _sequence = std::move(sequence);
}

void RevealSkipTimer::Kill() {
    if (_sequence != nullptr) {
        // The member is emptied before the kill, so IsRunning() is already false while Kill()
        // runs.
        std::shared_ptr<tween::Sequence> running = std::move(_sequence);
        _sequence.reset();
        running->Kill();
    }
}

}  // namespace UI
