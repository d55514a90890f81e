#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/config_value.hpp"
#include "platform/sdk/task_result.hpp"

namespace sdk {

class CallbackQueue;

/// Stand-in for the remote-configuration part of the analytics SDK. Defaults and fetched
/// values take effect when the callback queue delivers the task's completion, just before
/// `onComplete` runs there. The remote values and failures a fetch answers with are
/// scripted. Safe to read from any thread while completions arrive.
class RemoteConfig {
public:
    using Defaults = std::map<std::string, ConfigDefault>;
    using Callback = std::function<void(const TaskResult&)>;

    explicit RemoteConfig(CallbackQueue& callbacks) : callbacks_(callbacks) {}
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    /// Replaces the defaults. `onComplete` may be empty.
    void SetDefaultsAsync(Defaults defaults, Callback onComplete);
    /// Fetches the remote values and makes them the active ones. `onComplete` may be empty.
    void FetchAndActivateAsync(Callback onComplete);

    /// The activated remote value, else the default, else the empty static value.
    ConfigValue GetValue(std::string_view key) const;
    /// Every key with a default or an activated value that starts with `prefix`, in
    /// ordinal order.
    std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const;

    // Scripting and inspection, each applying to the requests made after it.

    void ScriptRemoteValues(std::map<std::string, std::string> values);
    /// Later fetches read their remote values from this JSON file, read afresh at each fetch:
    /// an object of key to text, number or bool. No file means no remote values; a file that
    /// is not such an object fails the fetch with an error naming the file (and the key).
    /// Takes the place of the scripted values.
    void SetValuesFile(std::filesystem::path file);
    void ScriptSetDefaultsError(std::optional<std::string> error);
    void ScriptFetchError(std::optional<std::string> error);
    int fetchCount() const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // Applies a finished task's values unless it failed, then reports it.
    void Finish(const TaskResult& result, Texts RemoteConfig::*target, const Texts& texts,
                const Callback& onComplete);

    CallbackQueue& callbacks_;
    mutable std::mutex mutex_;
    Texts defaults_;
    Texts active_;
    Texts scriptedRemote_;
    std::optional<std::filesystem::path> valuesFile_;
    std::optional<std::string> setDefaultsError_;
    std::optional<std::string> fetchError_;
    int fetchCount_ = 0;
};

}  // namespace sdk
