#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// One event sent to the attribution SDK; an event sent without a map has no parameters,
/// which is distinct from an empty map.
struct AttributionEvent {
    std::string name;
    std::optional<std::map<std::string, std::string>> parameters;

    bool operator==(const AttributionEvent&) const = default;
};

/// Stand-in for an install-attribution SDK: takes named events with text parameters and
/// records them in the order sent. Main thread only.
class AttributionSdk {
public:
    void SendEvent(std::string name);
    void SendEvent(std::string name, std::map<std::string, std::string> parameters);

    const std::vector<AttributionEvent>& events() const { return events_; }

private:
    std::vector<AttributionEvent> events_;
};

}  // namespace sdk
