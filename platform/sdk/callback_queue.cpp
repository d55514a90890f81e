#include "platform/sdk/callback_queue.hpp"

#include <exception>
#include <thread>
#include <utility>

namespace sdk {

DeliveryMode CallbackQueue::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

void CallbackQueue::SetMode(DeliveryMode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void CallbackQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(callback));
    posted_.store(true, std::memory_order_release);
}

std::size_t CallbackQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t CallbackQueue::Pump() {
    // The host pumps every frame and most frames nothing was posted: then no batch is made
    // (making one allocates) and no worker thread is started. A post this does not see yet
    // waits for the next pump, as one made just after it would.
    if (!posted_.load(std::memory_order_acquire)) {
        return 0;
    }
    std::deque<std::function<void()>> batch;
    DeliveryMode mode;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
        posted_.store(false, std::memory_order_relaxed);
        mode = mode_;
    }
    // Another thread's pump may have taken them meanwhile.
    if (batch.empty()) {
        return 0;
    }
    std::size_t ran = 0;
    std::exception_ptr failure;
    auto deliver = [&] {
        try {
            while (!batch.empty()) {
                auto callback = std::move(batch.front());
                batch.pop_front();
                ++ran;
                callback();
            }
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if (mode == DeliveryMode::WorkerThread) {
        std::thread worker(deliver);
        worker.join();
    } else {
        deliver();
    }
    if (failure) {
        // The undelivered rest goes back in front of whatever the batch posted meanwhile.
        std::lock_guard lock(mutex_);
        queue_.insert(queue_.begin(), std::make_move_iterator(batch.begin()),
                      std::make_move_iterator(batch.end()));
        posted_.store(!queue_.empty(), std::memory_order_release);
        std::rethrow_exception(failure);
    }
    return ran;
}

}  // namespace sdk
