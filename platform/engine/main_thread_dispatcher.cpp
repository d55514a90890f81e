/*
 * Queues work from other threads under a mutex until Drain runs it; a post from the main thread
 * skips the queue.
 */
#include "platform/engine/main_thread_dispatcher.hpp"

#include "platform/engine/log.hpp"

namespace engine {

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (IsMainThread()) {
        action();
        return;
    }
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::queuedCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::Drain(Log& log) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping leaves the queue empty, so posts made while the batch runs wait for the next
        // Drain.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        log.Guarded(action);
    }
}

}  // namespace engine
