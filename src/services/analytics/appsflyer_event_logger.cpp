/*
 * Turns an event's parameters into text for the SDK. The whole map is built before sending, so one
 * parameter without a value throws and nothing of that event goes out.
 */
#include "services/analytics/appsflyer_event_logger.hpp"

#include <map>
#include <stdexcept>

#include "platform/sdk/attribution_sdk.hpp"
#include "services/analytics/event_value_text.hpp"

namespace Analytics {

void AppsflyerEventLogger::LogEvent(const std::string& eventName,
                                    const std::optional<EventParameters>& parameters) {
    // Only an absent parameter set takes the name-only call; an empty one goes on and is sent with
    // an empty map.
    if (!parameters.has_value()) {
        _sdk.SendEvent(eventName);
        return;
    }
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : *parameters) {
        std::optional<std::string> text = EventValueText(value);
        if (!text.has_value()) {
            throw std::invalid_argument("event \"" + eventName + "\": parameter \"" + name +
                                        "\" has no value");
        }
        texts[name] = std::move(*text);
    }
    _sdk.SendEvent(eventName, std::move(texts));
}

}  // namespace Analytics
