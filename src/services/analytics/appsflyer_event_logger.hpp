#pragma once

#include "platform/di/deps.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace sdk {
class AttributionSdk;
}

namespace Analytics {

// Reports events to the install-attribution SDK, every parameter value as text. A parameter
// without a value cannot be sent: std::invalid_argument naming it.
class AppsflyerEventLogger : public IEventLogger {
public:
    using Inject = di::Deps<sdk::AttributionSdk>;
    explicit AppsflyerEventLogger(sdk::AttributionSdk& sdk) : _sdk(sdk) {}

    void LogEvent(const std::string& eventName,
                  const std::optional<EventParameters>& parameters) override;

private:
    sdk::AttributionSdk& _sdk;
};

}  // namespace Analytics
