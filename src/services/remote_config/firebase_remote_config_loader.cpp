/*
 * Loads the remote configuration as a chain of stages, each started by the success of the one
 * before: defaults signal, loading signal, setting the defaults, fetch, loaded signal, complete
 * signal. The dependency signal starts the chain, and SDK callbacks carry it across the two
 * asynchronous steps. Exceptions and failed task results both end in the log, and the later stages
 * then do not run. The getters bypass the gathered defaults and ask the SDK directly.
 */
#include "services/remote_config/firebase_remote_config_loader.hpp"

#include <exception>
#include <type_traits>
#include <utility>

#include "frame/firebase_fix_dependencies_signal.hpp"
#include "frame/loading_state_signals.hpp"
#include "platform/engine/engine.hpp"
#include "platform/rx/message_broker.hpp"
#include "platform/sdk/analytics_sdk.hpp"
#include "platform/sdk/remote_config.hpp"
#include "services/remote_config/remote_config_signals.hpp"

namespace RemoteConfiguration {

// The pointers are stored before the subscription is made, because the handler uses all three.
void FirebaseRemoteConfigLoader::Construct(rx::MessageBroker& broker, sdk::AnalyticsSdk& analytics,
                                           engine::Engine& engine) {
    _broker = &broker;
    _analytics = &analytics;
    _engine = &engine;
    _subscription = broker.Receive<Core::Signals::FirebaseFixDependenciesSignal>(
        [this](const Core::Signals::FirebaseFixDependenciesSignal&) { OnFixDependencies(); });
}

// Fetched from the SDK at each use instead of being kept, so nothing asks for it before the first
// load or read.
sdk::RemoteConfig& FirebaseRemoteConfigLoader::Remote() const {
    return _analytics->DefaultRemoteConfig();
}

void FirebaseRemoteConfigLoader::Fail(const std::string& what, const std::string& error) {
    _engine->log().Error("Remote config: " + what + " failed: " + error);
}

// Covers only what the stage raises while it runs. For the asynchronous stages that is the
// starting of the task; its outcome arrives later in the callback, which reports failure through
// Fail itself.
template <class F>
bool FirebaseRemoteConfigLoader::Stage(const char* what, F&& stage) {
    try {
        stage();
        return true;
    } catch (const std::exception& error) {
        Fail(what, error.what());
        return false;
    }
}

void FirebaseRemoteConfigLoader::OnFixDependencies() {
    // Each load sets the defaults given for it; the first also those set before any load.
    if (_loadBegun) {
        _config.clear();
    }
    _loadBegun = true;
    if (!Stage("the defaults signal",
               [this] { _broker->Publish(Signals::InitializeDefaultConfigSignal{}); })) {
        return;
    }
    if (!Stage("the loading signal",
               [this] { _broker->Publish(Core::Signals::InitLoadingStateSignal{this}); })) {
        return;
    }
    // The defaults are copied out of _config, so the map keeps its settings after the copy is
    // moved into the SDK call. Settings without a value are left out.
    sdk::RemoteConfig::Defaults defaults;
    for (const auto& setting : _config) {
        const std::string& key = setting.first;
        std::visit(
            [&defaults, &key](const auto& held) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
                    defaults.emplace(key, held);
                }
            },
            setting.second);
    }
    // The callback may run after this loader is gone. The weak pointer expires with _alive, so it
    // is captured by value and tested before any member is touched.
    const std::weak_ptr<const void> alive = _alive;
    Stage("setting the defaults", [&] {
        Remote().SetDefaultsAsync(std::move(defaults),
                                  [this, alive](const sdk::TaskResult& result) {
                                      if (alive.expired()) {
                                          return;
                                      }
                                      if (!result.succeeded()) {
                                          Fail("setting the defaults", *result.error);
                                          return;
                                      }
                                      // The fetch starts only from here, once the defaults are in
                                      // place.
                                      OnDefaultsSet();
                                  });
    });
}

// Takes its own weak pointer, since the fetch can also outlast the loader.
void FirebaseRemoteConfigLoader::OnDefaultsSet() {
    const std::weak_ptr<const void> alive = _alive;
    Stage("the fetch", [&] {
        Remote().FetchAndActivateAsync([this, alive](const sdk::TaskResult& result) {
            if (alive.expired()) {
                return;
            }
            if (!result.succeeded()) {
                Fail("the fetch", *result.error);
                return;
            }
            OnFetched();
        });
    });
}

// Listeners hear that the values are active before the loading state is completed, so they can
// read them first. If the loaded signal raises, the complete signal is not published.
void FirebaseRemoteConfigLoader::OnFetched() {
    if (!Stage("the loaded signal",
               [this] { _broker->Publish(Signals::LoadRemoteConfigSignal{}); })) {
        return;
    }
    // Carries the same pointer as the loading signal, which pairs the two.
    Stage("the complete signal",
          [this] { _broker->Publish(Core::Signals::CompleteLoadingStateSignal{this}); });
}

std::string FirebaseRemoteConfigLoader::GetStringValue(const std::string& paramName) const {
    return Remote().GetValue(paramName).StringValue();
}

std::int64_t FirebaseRemoteConfigLoader::GetLongValue(const std::string& paramName) const {
    return Remote().GetValue(paramName).LongValue();
}

bool FirebaseRemoteConfigLoader::GetBooleanValue(const std::string& paramName) const {
    return Remote().GetValue(paramName).BooleanValue();
}

std::vector<std::uint8_t> FirebaseRemoteConfigLoader::GetByteArrayValue(
    const std::string& paramName) const {
    return Remote().GetValue(paramName).ByteArrayValue();
}

// The SDK value is read as a double, so narrowing to float can lose digits.
float FirebaseRemoteConfigLoader::GetFloatValue(const std::string& paramName) const {
    return static_cast<float>(Remote().GetValue(paramName).DoubleValue());
}

std::vector<std::string> FirebaseRemoteConfigLoader::GetKeysByPrefix(
    const std::string& prefix) const {
    return Remote().GetKeysByPrefix(prefix);
}

// Only the local map changes. The value reaches the SDK when a load copies the map, and setting a
// key again replaces its earlier value.
void FirebaseRemoteConfigLoader::SetConfigValue(const std::string& paramName, ConfigSetting value) {
    _config[paramName] = std::move(value);
}

}  // namespace RemoteConfiguration
