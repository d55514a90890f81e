/*
 * Holds continuations in one list and runs the due ones at the wait step. Requests only append to
 * the list; Resume takes it whole, runs or drops what is due and puts the rest back.
 */
#include "platform/engine/waits.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/log.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/time.hpp"

namespace engine {

void Waits::EndOfFrame(std::function<void()> resume, const Object* owner) {
    Add(true, 0, std::move(resume), owner);
}

void Waits::Frames(int count, std::function<void()> resume, const Object* owner) {
    if (count < 1) {
        throw std::invalid_argument("a frame wait needs a count of at least 1, got " +
                                    std::to_string(count));
    }
    // Asked for in frame 10 with a count of 2, the wait is due at 12, so a Resume in frame 11
    // keeps it.
    Add(false, time_.frameCount() + count, std::move(resume), owner);
}

void Waits::Add(bool endOfFrame, int dueFrame, std::function<void()> resume, const Object* owner) {
    // The owned flag is needed because an empty weak_ptr also reads as expired: without it Resume
    // would drop every wait that has no owner.
    Wait wait{endOfFrame, dueFrame, std::move(resume), owner != nullptr, {}};
    if (owner != nullptr) {
        wait.owner = owner->lifetime();
    }
    waits_.push_back(std::move(wait));
}

void Waits::Resume(Log& log) {
    // Waits asked for while resuming land in waits_ anew and so wait for the next step.
    std::vector<Wait> batch = std::move(waits_);
    waits_.clear();
    std::vector<Wait> later;
    const int frame = time_.frameCount();
    for (Wait& wait : batch) {
        if (!wait.endOfFrame && wait.dueFrame > frame) {
            later.push_back(std::move(wait));
            continue;
        }
        if (!wait.owned || !wait.owner.expired()) {
            log.Guarded(wait.resume);
        }
    }
    later.insert(later.end(), std::make_move_iterator(waits_.begin()),
                 std::make_move_iterator(waits_.end()));
    waits_ = std::move(later);
}

}  // namespace engine
