#pragma once

#include "platform/di/deps.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace sdk {
class AnalyticsSdk;
}

namespace Analytics {

// Reports events to the app analytics SDK with typed parameters: texts, doubles and ints as
// they are, booleans as the integers 1 and 0; absent values and any other kind are dropped.
class FirebaseEventLogger : public IEventLogger {
public:
    using Inject = di::Deps<sdk::AnalyticsSdk>;
    explicit FirebaseEventLogger(sdk::AnalyticsSdk& sdk) : _sdk(sdk) {}

    void LogEvent(const std::string& eventName,
                  const std::optional<EventParameters>& parameters) override;

private:
    sdk::AnalyticsSdk& _sdk;
};

}  // namespace Analytics
