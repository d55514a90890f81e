#include "platform/sdk/remote_config.hpp"

#include <set>
#include <utility>

#include "platform/sdk/callback_queue.hpp"

namespace sdk {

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
    }
    callbacks_.Post(
        [this, fetched = std::move(fetched), result, onComplete = std::move(onComplete)] {
            Finish(result, &RemoteConfig::active_, fetched, onComplete);
        });
}

void RemoteConfig::Finish(const TaskResult& result, Texts RemoteConfig::*target, const Texts& texts,
                          const Callback& onComplete) {
    if (result.succeeded()) {
        std::lock_guard lock(mutex_);
        this->*target = texts;
    }
    if (onComplete) {
        onComplete(result);
    }
}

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

void RemoteConfig::ScriptSetDefaultsError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    setDefaultsError_ = std::move(error);
}

void RemoteConfig::ScriptFetchError(std::optional<std::string> error) {
    std::lock_guard lock(mutex_);
    fetchError_ = std::move(error);
}

int RemoteConfig::fetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

}  // namespace sdk
