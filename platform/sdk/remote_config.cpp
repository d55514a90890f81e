/*
 * Keeps two text maps, defaults and activated values, and looks a key up in the second first. Both
 * asynchronous calls work in two steps: the values and any error are settled at the call, then
 * travel inside the posted callback to Finish, which stores them when the queue is pumped. Until
 * then readers see the old values. One mutex guards the maps and the scripted answers.
 */
#include "platform/sdk/remote_config.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/sdk/callback_queue.hpp"

namespace sdk {

namespace {

// The values of a remote-values file, as texts; the error of a file that has none.
std::optional<std::string> ReadValuesFile(const std::filesystem::path& file,
                                          std::map<std::string, std::string, std::less<>>& values) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file);
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!in.good() && !in.eof()) {
        return "cannot read the remote config file " + file.string();
    }
    if (json.is_discarded() || !json.is_object()) {
        return "the remote config file " + file.string() + " is not a JSON object";
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // The number keeps its JSON form: 5 becomes "5" and 5.0 becomes "5.0", which LongValue
            // refuses.
            values[key] = value.dump();
        } else {
            // Null, arrays and nested objects end up here. Entries read so far stay in `values`,
            // but Finish stores nothing when there is an error.
            return "the remote config file " + file.string() + ": the value of \"" + key +
                   "\" is not a text, number or bool";
        }
    }
    return std::nullopt;
}

}  // namespace

void RemoteConfig::SetDefaultsAsync(Defaults defaults, Callback onComplete) {
    Texts texts;
    for (const auto& [key, value] : defaults) {
        texts.emplace(key, ConfigValue::TextOf(value));
    }
    TaskResult result;
    {
        std::lock_guard lock(mutex_);
        result.error = setDefaultsError_;
    }
    callbacks_.Post([this, texts = std::move(texts), result, onComplete = std::move(onComplete)] {
        Finish(result, &RemoteConfig::defaults_, texts, onComplete);
    });
}

void RemoteConfig::FetchAndActivateAsync(Callback onComplete) {
    Texts fetched;
    TaskResult result;
    {
        std::lock_guard lock(mutex_);
        ++fetchCount_;
        fetched = scriptedRemote_;
        result.error = fetchError_;
        // A scripted error wins, and the file is then not read. Otherwise the scripted values are
        // dropped even if the file is missing; that fetch succeeds with an empty map, so lookups
        // fall back to the defaults.
        if (valuesFile_.has_value() && !result.error.has_value()) {
            fetched.clear();
            result.error = ReadValuesFile(*valuesFile_, fetched);
        }
    }
    callbacks_.Post(
        [this, fetched = std::move(fetched), result, onComplete = std::move(onComplete)] {
            Finish(result, &RemoteConfig::active_, fetched, onComplete);
        });
}

// Shared end of both tasks; `target` picks the map to fill. The whole map is replaced, so keys
// absent from `texts` disappear.
void RemoteConfig::Finish(const TaskResult& result, Texts RemoteConfig::*target, const Texts& texts,
                          const Callback& onComplete) {
    if (result.succeeded()) {
        // The lock ends with this block, before `onComplete` runs: the callback may call GetValue,
        // which takes the same non-recursive mutex.
        std::lock_guard lock(mutex_);
        this->*target = texts;
    }
    if (onComplete) {
        onComplete(result);
    }
}

// Returns a copy, which a later activation does not change. An activated empty text still hides
// the default, because presence of the key decides.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) {
        return ConfigValue(it->first, it->second, ValueSource::Remote);
    }
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        return ConfigValue(it->first, it->second, ValueSource::Default);
    }
    return ConfigValue(std::string(key), "", ValueSource::Static);
}

std::vector<std::string> RemoteConfig::GetKeysByPrefix(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    // The set merges keys found in both maps: defaults a1, a2 and activated a2, a3 give a1, a2,
    // a3. An empty prefix matches every key.
    std::set<std::string> keys;
    for (const Texts* source : {&defaults_, &active_}) {
        for (const auto& entry : *source) {
            if (std::string_view(entry.first).starts_with(prefix)) {
                keys.insert(entry.first);
            }
        }
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

void RemoteConfig::ScriptRemoteValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex_);
    scriptedRemote_ = Texts(values.begin(), values.end());
}

void RemoteConfig::SetValuesFile(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    valuesFile_ = std::move(file);
}

void RemoteConfig::ScriptSetDefaultsError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    setDefaultsError_ = std::move(error);
}

// Passing nullopt lets later fetches succeed again; one already queued keeps the error it was
// given.
void RemoteConfig::ScriptFetchError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    fetchError_ = std::move(error);
}

int RemoteConfig::fetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

}  // namespace sdk
