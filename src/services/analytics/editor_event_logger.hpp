#pragma once

#include "platform/di/deps.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace engine {
class Engine;
}

namespace Analytics {

// Writes events to the engine's log: "EVENT name" or "EVENT name: [key = value; ...]".
class EditorEventLogger : public IEventLogger {
public:
    using Inject = di::Deps<engine::Engine>;
    explicit EditorEventLogger(engine::Engine& engine) : _engine(engine) {}

    void LogEvent(const std::string& eventName,
                  const std::optional<EventParameters>& parameters) override;

private:
    engine::Engine& _engine;
};

}  // namespace Analytics
