/*
 * Builds a timeline and plays it by moving its elements' play heads. The adding methods put
 * elements in time order through Add, which also takes over each tween, so that its own manager
 * step no longer drives it. While playing, the Goto inherited from Tween calls Render with a
 * position inside one loop, and Render passes each tween its local time through that tween's own
 * Goto. Between Restart loops Goto calls Rewind, which readies the elements to play again.
 */
#include "platform/tween/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tween {

Sequence::Sequence(std::shared_ptr<detail::Runtime> runtime) : Tween(std::move(runtime), 0) {}

Sequence& Sequence::Append(Tween& tween) {
    Add(duration(), tween.shared_from_this(), nullptr);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    // `lastAt_` follows the latest addition, inserted ones too: after an Insert at 0.5 in a 2 s
    // timeline, Join places its tween at 0.5.
    Add(lastAt_, tween.shared_from_this(), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float position, Tween& tween) {
    Add(CheckedTime(position, "insert position"), tween.shared_from_this(), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireUnlocked();
    const double length = CheckedTime(seconds, "interval");
    // Taken before the timeline grows, so a Join after the interval starts with it: 1 s added to a
    // 2 s timeline puts Join at 2 and Append at 3.
    lastAt_ = duration();
    SetDuration(duration() + length);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Add(duration(), nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float position, std::function<void()> callback) {
    Add(CheckedTime(position, "insert position"), nullptr, std::move(callback));
    return *this;
}

double Sequence::CheckedTime(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument(std::string("sequence ") + what +
                                    " must be a finite number of seconds, not negative");
    }
    return seconds;
}

// The checks come before any change, so a refused element leaves the tween and the timeline as
// they were.
void Sequence::Add(double at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
    RequireUnlocked();
    double length = 0;
    if (tween) {
        if (tween->runtime_ != runtime_) {
            throw std::logic_error("a sequence takes only tweens of its own manager");
        }
        if (tween->started_ || tween->nested_ || !tween->IsActive()) {
            throw std::logic_error("a tween can join one sequence, before it has started");
        }
        if (!tween->Finite()) {
            throw std::logic_error("a tween that loops without end cannot join a sequence");
        }
        for (const Tween* outer = this; outer != nullptr; outer = outer->parent_) {
            if (outer == tween.get()) {
                throw std::logic_error("a sequence cannot contain itself");
            }
        }
        // From here on the tween's timing setters throw, so the length measured below stays true.
        // The sweep drops the manager's reference; the element keeps the tween alive.
        tween->nested_ = true;
        tween->SweepDue();
        // Play does nothing on a nested tween, so a pause left set could not be lifted.
        tween->paused_ = false;
        tween->parent_ = this;
        length = tween->FullDuration();
    } else if (!callback) {
        throw std::invalid_argument("a sequence element needs a tween or a callback");
    }
    // The first element later than `at` marks the place: with elements at 0, 1 and 1, a new one at
    // 1 goes last and one at 0.5 goes second.
    const auto place = std::upper_bound(elements_.begin(), elements_.end(), at,
                                        [](double time, const Element& e) { return time < e.at; });
    elements_.insert(place, Element{at, std::move(tween), std::move(callback)});
    lastAt_ = at;
    // An element that ends inside the timeline leaves its length alone: in 2 s, a 1 s tween at 0.5
    // changes nothing, while at 1.5 it extends the end to 2.5.
    SetDuration(std::max(duration(), at + length));
}

void Sequence::Render(double position, bool forward) {
    // True when the element ran something (a callback, a tween's advance), which may have
    // killed the sequence or sent its target away; one left as it was ran nothing, so what was
    // found before it still holds, without another walk up the sequences.
    const auto visit = [&](Element& e) {
        if (e.callback) {
            if (forward && !e.fired && position + detail::kReachTolerance >= e.at) {
                e.fired = true;
                Fire(e.callback);
                return true;
            }
            // Moving back before the callback arms it again for the next forward pass, as in a
            // Yoyo loop.
            if (!forward && e.fired && position < e.at) {
                e.fired = false;
            }
            return false;
        }
        const double local = position - e.at;
        const double span = e.tween->FullDuration();
        if (forward) {
            if (local + detail::kReachTolerance < 0) {
                return false;
            }
        } else if (e.shown < 0) {
            return false;
        }
        // A tween of 2 s placed at 1 gets local time 4 at position 5, clamped to 2. Once that end
        // has been shown, later frames skip it; the initial -1 makes even time 0 count as new on
        // first arrival.
        const double time = std::clamp(local, 0.0, span);
        if (time == e.shown) {
            return false;
        }
        e.shown = time;
        e.tween->Goto(time, forward);
        return true;
    };
    bool stopped = Stopped();
    if (forward) {
        for (std::size_t i = 0; i < elements_.size() && !stopped; ++i) {
            if (visit(elements_[i])) {
                stopped = Stopped();
            }
        }
    } else {
        // Going back, later elements are visited first, so where two tweens write the same value
        // the earlier one writes last and its value stands.
        for (std::size_t i = elements_.size(); i > 0 && !stopped; --i) {
            if (visit(elements_[i - 1])) {
                stopped = Stopped();
            }
        }
    }
}

// Undoes elements from last to first and arms every callback it reaches. Tweens never shown, or
// still at 0, need no move; for the others the backward Goto also clears their completion, so they
// can complete again in the next loop.
void Sequence::Rewind() {
    for (std::size_t i = elements_.size(); i > 0 && !Stopped(); --i) {
        Element& e = elements_[i - 1];
        e.fired = false;
        if (e.tween && e.shown > 0) {
            e.shown = 0;
            e.tween->Goto(0, false);
        }
    }
}

}  // namespace tween
