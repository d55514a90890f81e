#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace sdk {

/// Where `CallbackQueue::Pump` runs the callbacks it delivers.
enum class DeliveryMode {
    CallingThread,  // on the thread that calls Pump
    WorkerThread,   // on a fresh worker thread, joined before Pump returns
};

/// The SDKs' own callback thread, under the host's control. Every asynchronous answer of the
/// stand-in SDKs (load results, rewards, task completions) is posted here and delivered only
/// when the host calls `Pump`, so a test decides exactly when "the SDK answers". In
/// `WorkerThread` mode the answers really arrive on another thread, as real SDKs deliver
/// them, yet no thread outlives the call.
class CallbackQueue {
public:
    explicit CallbackQueue(DeliveryMode mode = DeliveryMode::CallingThread) : mode_(mode) {}
    CallbackQueue(const CallbackQueue&) = delete;
    CallbackQueue& operator=(const CallbackQueue&) = delete;

    DeliveryMode mode() const;
    void SetMode(DeliveryMode mode);

    /// Safe from any thread, including from inside a delivered callback.
    void Post(std::function<void()> callback);
    std::size_t pendingCount() const;

    /// Delivers, in posting order, the callbacks posted before this call; callbacks they
    /// post wait for the next Pump. When one throws, the rest of the batch stays queued
    /// (nothing is lost) and the exception reaches the caller of Pump on its own thread.
    /// Returns how many callbacks ran.
    std::size_t Pump();

private:
    mutable std::mutex mutex_;
    DeliveryMode mode_;
    std::deque<std::function<void()>> queue_;
    // Whether `queue_` may hold callbacks, written with it under the lock: the host pumps
    // every frame, and a pump that finds it clear returns without taking the lock.
    std::atomic<bool> posted_{false};
};

}  // namespace sdk
