#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Log;

/// Moves work onto the engine's main thread (the thread that made the dispatcher). A post
/// from the main thread runs at once; a post from any other thread runs at the next frame,
/// in the order posted.
class MainThreadDispatcher {
public:
    MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void Post(std::function<void()> action);
    std::size_t queuedCount() const;

    /// Runs what other threads posted before this call; errors go to the log.
    void Drain(Log& log);

private:
    const std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
