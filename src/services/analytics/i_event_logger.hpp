#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Analytics {

// The value of one event parameter. Empty stands for an absent value; the loggers decide what
// each kind becomes on their service.
using EventValue = std::variant<std::monostate, std::string, int, double, bool, std::int64_t>;

// An event's parameters by name, in the order the reporter gave them (the order the loggers
// send them in).
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

// The one sink of analytics events.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    // Reports the event `eventName`; no parameters at all is distinct from an empty list.
    virtual void LogEvent(const std::string& eventName,
                          const std::optional<EventParameters>& parameters) = 0;
};

}  // namespace Analytics
