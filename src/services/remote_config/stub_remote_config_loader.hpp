#pragma once

#include <map>
#include <string>

#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "services/remote_config/i_remote_config_loader.hpp"

namespace RemoteConfiguration {

// Remote values authored in the editor, by kind, for builds without the SDK. Values set at
// run time take precedence over the authored value of the same key while they are set; one of
// another kind than asked for reads as that kind's default.
class StubRemoteConfigLoader : public engine::Asset, public IRemoteConfigLoader {
public:
    using Interfaces = di::Types<IRemoteConfigLoader>;
    using ConstructDeps = di::Deps<>;
    void Construct() { _customValues.clear(); }

    std::string GetStringValue(const std::string& paramName) const override;
    std::int64_t GetLongValue(const std::string& paramName) const override;
    bool GetBooleanValue(const std::string& paramName) const override;
    std::vector<std::uint8_t> GetByteArrayValue(const std::string& paramName) const override;
    float GetFloatValue(const std::string& paramName) const override;
    // The authored keys starting with `prefix` (ordinal), strings first, then integers, bools
    // and floats; run-time keys are not listed.
    std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const override;
    void SetConfigValue(const std::string& paramName, ConfigSetting value) override;

    void Fields(engine::FieldVisitor& visit) override;

    std::map<std::string, std::string> _stringParams;
    std::map<std::string, std::int64_t> _intParams;
    std::map<std::string, bool> _boolParams;
    std::map<std::string, float> _floatParams;

private:
    template <class T, class Authored>
    T Lookup(const std::string& paramName, const std::map<std::string, Authored>& authored) const;

    std::map<std::string, ConfigSetting> _customValues;
};

}  // namespace RemoteConfiguration
