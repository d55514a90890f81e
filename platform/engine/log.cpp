/*
 * Keeps log lines in one vector guarded by one mutex and passes each to an optional sink. Readers
 * return copies or counts taken under the lock, so the results stay valid while other threads go
 * on writing.
 */
#include "platform/engine/log.hpp"

#include <algorithm>

namespace engine {

void Log::Write(LogType type, std::string text) {
    std::function<void(const LogEntry&)> sink;
    LogEntry entry{type, std::move(text)};
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(entry);
        // The sink is copied so that it stays callable even if SetSink replaces it meanwhile; such
        // a call may still arrive at the old sink after SetSink has returned.
        sink = sink_;
    }
    // Outside the lock, so a sink that logs again cannot deadlock.
    if (sink) {
        sink(entry);
    }
}

std::vector<LogEntry> Log::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> Log::Lines(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const LogEntry& entry : entries_) {
        if (entry.type == type) {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

bool Log::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& entry) { return entry.text == text; });
}

std::size_t Log::Count(LogType type) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const LogEntry& entry) { return entry.type == type; }));
}

void Log::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Log::SetSink(std::function<void(const LogEntry&)> sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

}  // namespace engine
