#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/analytics_event.hpp"
#include "platform/sdk/remote_config.hpp"

namespace sdk {

class CallbackQueue;

/// The answer of the dependency check; 0 means every dependency is available. Other values
/// than the named ones may be scripted.
enum class DependencyStatus : std::int32_t { Available = 0, Unavailable = 1 };

/// The SDK's default app object, which the game binds once the dependencies are available.
class AnalyticsApp {
public:
    const std::string& name() const { return name_; }

private:
    std::string name_ = "default";
};

/// Stand-in for the app analytics and remote-configuration SDK: an asynchronous dependency
/// check answering the scripted status, the default app, logged events (recorded in order)
/// and the default remote configuration. Events are logged from the main thread.
class AnalyticsSdk {
public:
    explicit AnalyticsSdk(CallbackQueue& callbacks)
        : callbacks_(callbacks), remoteConfig_(callbacks) {}
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    /// `onComplete` runs once, on the callback queue, with the status scripted when the
    /// check was started.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete);
    /// Raises std::logic_error until a check has answered Available: the app does not exist
    /// before.
    AnalyticsApp& DefaultApp();

    void LogEvent(std::string name);
    void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters);

    RemoteConfig& DefaultRemoteConfig() { return remoteConfig_; }

    // Scripting and inspection.

    void ScriptDependencyStatus(DependencyStatus status) { scriptedStatus_ = status; }
    const std::vector<AnalyticsEvent>& events() const { return events_; }

private:
    CallbackQueue& callbacks_;
    std::atomic<DependencyStatus> scriptedStatus_ = DependencyStatus::Available;
    std::atomic<bool> dependenciesAvailable_ = false;
    AnalyticsApp app_;
    RemoteConfig remoteConfig_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace sdk
