#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class Log;
class Object;
class Time;

/// Calls run once scaled game time reaches their due time: each fires in the first frame
/// whose time is at or past it, earlier due times first, equal ones in the order added.
/// A call with an owner is dropped once the owner has been deleted.
class DelayedCalls {
public:
    using Handle = std::uint64_t;

    explicit DelayedCalls(const Time& time) : time_(time) {}

    /// Runs `call` `delay` scaled seconds from now (a delay below 0 counts as 0).
    Handle After(float delay, std::function<void()> call, const Object* owner = nullptr);
    void Cancel(Handle handle);
    bool IsPending(Handle handle) const;
    std::size_t pendingCount() const { return calls_.size(); }

    /// Runs every call due by now. Calls added meanwhile wait for a later frame, so a call that
    /// re-schedules itself with no delay cannot hold up the frame.
    void RunDue(Log& log);

private:
    struct Call {
        Handle handle;
        std::function<void()> action;
        bool owned;
        std::weak_ptr<const void> owner;
    };

    const Time& time_;
    std::multimap<double, Call> calls_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
