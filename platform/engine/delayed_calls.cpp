/*
 * Holds pending calls sorted by due time and, in RunDue, takes out and runs those the scaled clock
 * has reached. An owner is watched through a weak reference to its lifetime, so waiting calls do
 * not keep it alive.
 */
#include "platform/engine/delayed_calls.hpp"

#include <algorithm>

#include "platform/engine/log.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/time.hpp"

namespace engine {

DelayedCalls::Handle DelayedCalls::After(float delay, std::function<void()> call,
                                         const Object* owner) {
    const Handle handle = nextHandle_++;
    const double due = time_.time() + std::max(0.0f, delay);
    Call entry{handle, std::move(call), owner != nullptr, {}};
    if (owner != nullptr) {
        entry.owner = owner->lifetime();
    }
    calls_.emplace(due, std::move(entry));
    return handle;
}

void DelayedCalls::Cancel(Handle handle) {
    std::erase_if(calls_, [&](const auto& item) { return item.second.handle == handle; });
}

bool DelayedCalls::IsPending(Handle handle) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& item) { return item.second.handle == handle; });
}

void DelayedCalls::RunDue(Log& log) {
    // Handles only grow, so those given out during this run are at or above this mark: if it is 8,
    // calls 1 to 7 may run and a new call 8 is stepped over.
    const Handle lastBefore = nextHandle_;
    const double now = time_.time();
    for (auto it = calls_.begin(); it != calls_.end() && it->first <= now;) {
        if (it->second.handle >= lastBefore) {
            ++it;
            continue;
        }
        // Taken out before it runs, so the action may change the map freely and no longer counts
        // as pending itself.
        Call call = std::move(it->second);
        calls_.erase(it);
        // An empty weak pointer also reports expired; `owned` tells a call without an owner from
        // one whose owner is gone.
        if (!call.owned || !call.owner.expired()) {
            log.Guarded(call.action);
        }
        // The call may have added or cancelled others; start again from the earliest.
        it = calls_.begin();
    }
}

}  // namespace engine
