/*
 * Translates an event into the analytics SDK's typed parameter list, testing each value for the
 * kinds it forwards and keeping the reporter's order.
 */
#include "services/analytics/firebase_event_logger.hpp"

#include <vector>

#include "platform/sdk/analytics_sdk.hpp"

namespace Analytics {

void FirebaseEventLogger::LogEvent(const std::string& eventName,
                                   const std::optional<EventParameters>& parameters) {
    // Absent parameters use the SDK call without a list; an empty list takes the other call below.
    if (!parameters.has_value()) {
        _sdk.LogEvent(eventName);
        return;
    }
    std::vector<sdk::AnalyticsParameter> typed;
    for (const auto& [name, value] : *parameters) {
        // get_if matches the exact alternative held and converts nothing, so a bool is never taken
        // for an int.
        if (const auto* text = std::get_if<std::string>(&value)) {
            typed.push_back({name, *text});
        } else if (const auto* number = std::get_if<double>(&value)) {
            typed.push_back({name, *number});
        } else if (const auto* integer = std::get_if<int>(&value)) {
            typed.push_back({name, static_cast<std::int64_t>(*integer)});
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            typed.push_back({name, static_cast<std::int64_t>(*flag ? 1 : 0)});
        }
    }
    // The event is sent even when every one of its values was dropped.
    _sdk.LogEvent(eventName, std::move(typed));
}

}  // namespace Analytics
