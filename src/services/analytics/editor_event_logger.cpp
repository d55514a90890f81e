/*
 * Renders an event as a single text line and writes it to the engine's info log, leaving the text
 * of each value to EventValueText.
 */
#include "services/analytics/editor_event_logger.hpp"

#include "platform/engine/engine.hpp"
#include "services/analytics/event_value_text.hpp"

namespace Analytics {

void EditorEventLogger::LogEvent(const std::string& eventName,
                                 const std::optional<EventParameters>& parameters) {
    // An absent list prints the bare name, while an empty one still prints its brackets, as "EVENT
    // name: []".
    if (!parameters.has_value()) {
        _engine.log().Info("EVENT " + eventName);
        return;
    }
    std::string line = "EVENT " + eventName + ": [";
    const char* separator = "";
    for (const auto& [name, value] : *parameters) {
        // An absent value keeps its key with nothing after the equals sign.
        line += separator + name + " = " + EventValueText(value).value_or("");
        separator = "; ";
    }
    _engine.log().Info(line + "]");
}

}  // namespace Analytics
