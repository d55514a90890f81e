#pragma once

#include <filesystem>
#include <fstream>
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
/// records them in the order sent. Given a file, it also appends each event to it as one JSON
/// line, {"event": name, "parameters": {...}} ("parameters" only with a map), flushed per
/// line, so the file can be read while the game runs; a write that fails raises
/// std::runtime_error naming the file, and the event stays recorded. Main thread only.
class AttributionSdk {
public:
    AttributionSdk() = default;
    explicit AttributionSdk(std::filesystem::path file);

    void SendEvent(std::string name);
    void SendEvent(std::string name, std::map<std::string, std::string> parameters);

    const std::vector<AttributionEvent>& events() const { return events_; }

private:
    void Append(const AttributionEvent& event);

    std::optional<std::filesystem::path> file_;
    std::ofstream out_;
    std::vector<AttributionEvent> events_;
};

}  // namespace sdk
