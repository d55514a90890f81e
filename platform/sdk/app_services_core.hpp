#pragma once

#include <atomic>

namespace sdk {

class CallbackQueue;

/// Stand-in for the app-services core: initialised asynchronously at start-up, its
/// completion never awaited by the game. It completes when the callback queue delivers.
class AppServicesCore {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    explicit AppServicesCore(CallbackQueue& callbacks) : callbacks_(callbacks) {}

    void InitializeAsync();
    State state() const { return state_.load(); }

private:
    CallbackQueue& callbacks_;
    std::atomic<State> state_ = State::Uninitialized;
};

}  // namespace sdk
