/*
 * Copies each analytics event into a public list that tests read or clear, then hands it to a
 * callback if one is set.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/i_event_logger.hpp"

namespace tavern::testing {

// Keeps every event it is given, in order.
class RecordingEventLogger : public Analytics::IEventLogger {
public:
    struct Entry {
        std::string name;
        std::optional<Analytics::EventParameters> parameters;
    };

    void LogEvent(const std::string& eventName,
                  const std::optional<Analytics::EventParameters>& parameters) override {
        events.push_back({eventName, parameters});
        if (onEvent) {
            onEvent(events.back());
        }
    }

    std::vector<Entry> events;
    // Its argument refers into `events` and may dangle after the next event or a clear.
    std::function<void(const Entry&)> onEvent;
};

}  // namespace tavern::testing
