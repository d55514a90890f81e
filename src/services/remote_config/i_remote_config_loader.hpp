#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace RemoteConfiguration {

// A value set at run time: none (std::monostate) removes or skips it.
using ConfigSetting = std::variant<std::monostate, std::string, std::int64_t, bool, double>;

// Named values of the remote configuration.
class IRemoteConfigLoader {
public:
    virtual ~IRemoteConfigLoader() = default;

    virtual std::string GetStringValue(const std::string& paramName) const = 0;
    virtual std::int64_t GetLongValue(const std::string& paramName) const = 0;
    virtual bool GetBooleanValue(const std::string& paramName) const = 0;
    virtual std::vector<std::uint8_t> GetByteArrayValue(const std::string& paramName) const = 0;
    virtual float GetFloatValue(const std::string& paramName) const = 0;
    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
    virtual void SetConfigValue(const std::string& paramName, ConfigSetting value) = 0;
};

}  // namespace RemoteConfiguration
