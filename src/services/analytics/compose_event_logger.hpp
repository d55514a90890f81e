#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/deps.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace engine {
class Engine;
}
namespace RemoteConfiguration {
class IRemoteConfigLoader;
}

namespace Analytics {

// The sink every reporter uses: forwards each event to each logger it was given, in order,
// under the logger's key ("logger_" + its class name in lower case without "EventLogger").
// A logger that fails is logged and skipped, so one failing service never stops the others
// nor the code that reported (a watched ad's reward is granted after its report).
class ComposeEventLogger : public IEventLogger {
public:
    // The injected form holds exactly the logger bound under "supported".
    using Inject = di::Deps<RemoteConfiguration::IRemoteConfigLoader, engine::Engine,
                            di::Named<IEventLogger, "supported">>;
    ComposeEventLogger(RemoteConfiguration::IRemoteConfigLoader& remoteConfigLoader,
                       engine::Engine& engine, IEventLogger& supportedLogger);
    ComposeEventLogger(RemoteConfiguration::IRemoteConfigLoader& remoteConfigLoader,
                       engine::Engine& engine, std::vector<IEventLogger*> supportedLoggers);

    void LogEvent(const std::string& eventName,
                  const std::optional<EventParameters>& parameters) override;

    static std::string GetConfigParameterName(const IEventLogger& eventLogger);

private:
    using Handler = std::function<void(const std::string&, const std::optional<EventParameters>&)>;

    // Kept for the loggers' remote switches; nothing reads them yet.
    RemoteConfiguration::IRemoteConfigLoader& _configLoader;
    engine::Engine& _engine;
    std::vector<IEventLogger*> _supportedLoggers;
    std::vector<std::pair<std::string, Handler>> _logHandlers;
};

}  // namespace Analytics
