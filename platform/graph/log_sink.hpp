#pragma once

#include <string_view>

namespace graph {

enum class LogLevel { Info, Warning, Error };

/// Where the runtime reports task failures; the host forwards it to its own log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Log(LogLevel level, std::string_view message) = 0;
};

}  // namespace graph
