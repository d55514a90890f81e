/*
 * Start-up passes through its states once: the atomic exchange lets a single call post the
 * completion.
 */
#include "platform/sdk/app_services_core.hpp"

#include "platform/sdk/callback_queue.hpp"

namespace sdk {

void AppServicesCore::InitializeAsync() {
    State expected = State::Uninitialized;
    if (!state_.compare_exchange_strong(expected, State::Initializing)) {
        return;
    }
    callbacks_.Post([this] { state_ = State::Initialized; });
}

}  // namespace sdk
