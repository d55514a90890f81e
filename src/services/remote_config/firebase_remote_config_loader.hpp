#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/deps.hpp"
#include "platform/rx/disposable.hpp"
#include "services/remote_config/i_remote_config_loader.hpp"

namespace engine {
class Engine;
}
namespace rx {
class MessageBroker;
}
namespace sdk {
class AnalyticsSdk;
class RemoteConfig;
}  // namespace sdk

namespace RemoteConfiguration {

// The remote configuration of the app analytics SDK. Once the SDK's dependency check has
// succeeded it sets the defaults gathered so far, fetches and activates the remote values, and
// announces each stage on the message broker; a stage that fails is logged and ends the load.
// Defaults set before the first load are kept for it.
class FirebaseRemoteConfigLoader : public IRemoteConfigLoader {
public:
    using ConstructDeps = di::Deps<rx::MessageBroker, sdk::AnalyticsSdk, engine::Engine>;
    void Construct(rx::MessageBroker& broker, sdk::AnalyticsSdk& analytics, engine::Engine& engine);

    std::string GetStringValue(const std::string& paramName) const override;
    std::int64_t GetLongValue(const std::string& paramName) const override;
    bool GetBooleanValue(const std::string& paramName) const override;
    std::vector<std::uint8_t> GetByteArrayValue(const std::string& paramName) const override;
    float GetFloatValue(const std::string& paramName) const override;
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;
    void SetConfigValue(const std::string& paramName, ConfigSetting value) override;

    void OnFixDependencies();

private:
    sdk::RemoteConfig& Remote() const;
    // Runs one stage; false (and the failure logged) when it raised.
    template <class F>
    bool Stage(const char* what, F&& stage);
    void Fail(const std::string& what, const std::string& error);
    void OnDefaultsSet();
    void OnFetched();

    rx::MessageBroker* _broker = nullptr;
    sdk::AnalyticsSdk* _analytics = nullptr;
    engine::Engine* _engine = nullptr;
    std::optional<rx::Disposable> _subscription;
    std::shared_ptr<const void> _alive = std::make_shared<char>();
    std::map<std::string, ConfigSetting> _config;
    bool _loadBegun = false;
};

}  // namespace RemoteConfiguration
