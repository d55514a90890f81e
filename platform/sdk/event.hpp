#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace sdk {

/// Identifies one subscription to an `Event`, for `Unsubscribe`.
using HandlerId = std::uint64_t;

/// A list of handlers that an SDK object raises, possibly from its callback thread. Handlers
/// may be added and removed from any thread, also from inside a handler; a raise calls the
/// handlers subscribed when it began, in subscription order, without holding the lock.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    HandlerId Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }

    /// False when `id` was not subscribed (or already removed).
    bool Unsubscribe(HandlerId id) {
        std::lock_guard lock(mutex_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->id == id) {
                handlers_.erase(it);
                return true;
            }
        }
        return false;
    }

    std::size_t handlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    void Raise(Args... args) const {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const Entry& entry : snapshot) {
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };

    mutable std::mutex mutex_;
    HandlerId lastId_ = 0;
    std::vector<Entry> handlers_;
};

}  // namespace sdk
