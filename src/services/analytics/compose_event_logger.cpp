/*
 * Fans one event out to several loggers. The constructor pairs each non-null logger with a key
 * made from its class name and a handler that calls it; LogEvent then runs the handlers in the
 * order given.
 */
#include "services/analytics/compose_event_logger.hpp"

#include <cctype>
#include <exception>
#include <typeinfo>

#include "frame/simple_type_name.hpp"
#include "platform/engine/engine.hpp"

namespace Analytics {

ComposeEventLogger::ComposeEventLogger(RemoteConfiguration::IRemoteConfigLoader& remoteConfigLoader,
                                       engine::Engine& engine, IEventLogger& supportedLogger)
    : ComposeEventLogger(remoteConfigLoader, engine, std::vector<IEventLogger*>{&supportedLogger}) {
}

ComposeEventLogger::ComposeEventLogger(RemoteConfiguration::IRemoteConfigLoader& remoteConfigLoader,
                                       engine::Engine& engine,
                                       std::vector<IEventLogger*> supportedLoggers)
    : _configLoader(remoteConfigLoader),
      _engine(engine),
      _supportedLoggers(std::move(supportedLoggers)) {
    for (IEventLogger* logger : _supportedLoggers) {
        if (logger == nullptr) {
            continue;
        }
        // The handler captures a plain pointer, so each logger must outlive this object.
        _logHandlers.emplace_back(
            GetConfigParameterName(*logger),
            [logger](const std::string& name, const std::optional<EventParameters>& parameters) {
                logger->LogEvent(name, parameters);
            });
    }
}

std::string ComposeEventLogger::GetConfigParameterName(const IEventLogger& eventLogger) {
    // IEventLogger is polymorphic, so typeid yields the concrete class behind the reference: the
    // simple name AppsflyerEventLogger is cut to Appsflyer and returned as "logger_appsflyer".
    std::string name = Core::SimpleTypeName(typeid(eventLogger));
    if (const auto at = name.find("EventLogger"); at != std::string::npos) {
        name.erase(at, std::string("EventLogger").size());
    }
    for (char& c : name) {
        // The cast to unsigned char matters because std::tolower is undefined for negative values
        // other than EOF.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "logger_" + name;
}

void ComposeEventLogger::LogEvent(const std::string& eventName,
                                  const std::optional<EventParameters>& parameters) {
    for (const auto& [key, handler] : _logHandlers) {
        // The try sits inside the loop so that one logger's failure, such as the
        // std::invalid_argument for a parameter without a value, is written to the engine log and
        // the next logger still gets the event. An exception not derived from std::exception would
        // still reach the caller.
        try {
            handler(eventName, parameters);
        } catch (const std::exception& error) {
            _engine.log().Error("ComposeEventLogger: " + key + " failed to log \"" + eventName +
                                "\": " + error.what());
        }
    }
}

}  // namespace Analytics
