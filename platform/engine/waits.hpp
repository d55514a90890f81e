#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Log;
class Object;
class Time;

/// Coroutine-style waits as continuations. They resume in the frame's wait step, after the
/// update phase and the tweens:
/// - `EndOfFrame`: at the next wait step, so in this frame when asked for before that step,
///   and in the next frame when asked for between frames or from a resumed wait;
/// - `Frames(n)`: at the wait step of the n-th frame after the current one (`NextFrame` is 1).
/// A wait with an owner is dropped once the owner has been deleted.
class Waits {
public:
    explicit Waits(const Time& time) : time_(time) {}

    void EndOfFrame(std::function<void()> resume, const Object* owner = nullptr);
    void NextFrame(std::function<void()> resume, const Object* owner = nullptr) {
        Frames(1, std::move(resume), owner);
    }
    /// Rejects a count below 1.
    void Frames(int count, std::function<void()> resume, const Object* owner = nullptr);

    std::size_t pendingCount() const { return waits_.size(); }

    /// The frame's wait step: resumes every wait that is due, in the order they were asked for.
    void Resume(Log& log);

private:
    struct Wait {
        bool endOfFrame;
        int dueFrame;
        std::function<void()> resume;
        bool owned;
        std::weak_ptr<const void> owner;
    };

    void Add(bool endOfFrame, int dueFrame, std::function<void()> resume, const Object* owner);

    const Time& time_;
    std::vector<Wait> waits_;
};

}  // namespace engine
