#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string text;
};

/// The engine's log: normal, warning, error and exception channels. Every line is kept so
/// tests can read it; a sink (for example the program's console) may also receive each line.
/// Safe to write from any thread.
class Log {
public:
    void Info(std::string text) { Write(LogType::Info, std::move(text)); }
    void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogType::Error, std::move(text)); }
    void Exception(const std::exception& error) { Write(LogType::Exception, error.what()); }
    void Exception(std::string text) { Write(LogType::Exception, std::move(text)); }
    void Write(LogType type, std::string text);

    std::vector<LogEntry> Entries() const;
    /// The texts of one channel, in order.
    std::vector<std::string> Lines(LogType type) const;
    /// Whether any channel holds exactly this line.
    bool Contains(std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear();

    void SetSink(std::function<void(const LogEntry&)> sink);

    /// Runs `action`; an exception it raises goes to the exception channel instead of the caller.
    /// Used wherever the engine calls game code (life cycle, delayed calls, hooks).
    template <class F>
    void Guarded(F&& action) noexcept {
        try {
            action();
        } catch (const std::exception& error) {
            Exception(error);
        } catch (...) {
            Exception("unknown exception");
        }
    }

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    std::function<void(const LogEntry&)> sink_;
};

}  // namespace engine
