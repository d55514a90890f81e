/*
 * Answers the dependency check through the callback queue and opens the default app once an
 * Available answer is delivered; events are recorded at the call itself, whatever the check has
 * said.
 */
#include "platform/sdk/analytics_sdk.hpp"

#include <stdexcept>
#include <utility>

#include "platform/sdk/callback_queue.hpp"

namespace sdk {

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
    const DependencyStatus status = scriptedStatus_;
    callbacks_.Post([this, status, onComplete = std::move(onComplete)] {
        if (status == DependencyStatus::Available) {
            // Set before `onComplete` runs, so the callback can already call DefaultApp. Nothing
            // clears it: a later Unavailable answer leaves the app reachable.
            dependenciesAvailable_ = true;
        }
        if (onComplete) {
            onComplete(status);
        }
    });
}

AnalyticsApp& AnalyticsSdk::DefaultApp() {
    if (!dependenciesAvailable_) {
        throw std::logic_error(
            "The default app exists only after the dependency check reported the "
            "dependencies available.");
    }
    return app_;
}

void AnalyticsSdk::LogEvent(std::string name) {
    events_.push_back({std::move(name), std::nullopt});
}

void AnalyticsSdk::LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) {
    events_.push_back({std::move(name), std::move(parameters)});
}

}  // namespace sdk
