/*
 * Serves configuration values from memory, looking first at those set at run time and then at the
 * authored map of the requested kind. The typed getters share Lookup, which settles precedence and
 * defaults in one place. Construct empties the run-time values, so authored ones show through
 * again.
 */
#include "services/remote_config/stub_remote_config_loader.hpp"

#include <utility>

#include "platform/engine/field_visitor.hpp"

namespace RemoteConfiguration {

// T is the kind asked for and must be one of ConfigSetting's alternatives; Authored is the stored
// type, which may differ, as float does for double.
template <class T, class Authored>
T StubRemoteConfigLoader::Lookup(const std::string& paramName,
                                 const std::map<std::string, Authored>& authored) const {
    if (auto custom = _customValues.find(paramName); custom != _customValues.end()) {
        if (const auto* held = std::get_if<T>(&custom->second)) {
            return *held;
        }
        // A run-time value of another kind still hides the authored one: with an authored 5 and a
        // run-time "7", GetLongValue gives 0.
        return T{};
    }
    if (auto found = authored.find(paramName); found != authored.end()) {
        return static_cast<T>(found->second);
    }
    return T{};
}

std::string StubRemoteConfigLoader::GetStringValue(const std::string& paramName) const {
    return Lookup<std::string>(paramName, _stringParams);
}

std::int64_t StubRemoteConfigLoader::GetLongValue(const std::string& paramName) const {
    return Lookup<std::int64_t>(paramName, _intParams);
}

bool StubRemoteConfigLoader::GetBooleanValue(const std::string& paramName) const {
    return Lookup<bool>(paramName, _boolParams);
}

// There is no authored map for bytes, so every key reads as empty.
std::vector<std::uint8_t> StubRemoteConfigLoader::GetByteArrayValue(
    const std::string& /*paramName*/) const {
    return {};
}

// Looked up as double because ConfigSetting has no float; an authored float survives the widening
// and narrowing unchanged.
float StubRemoteConfigLoader::GetFloatValue(const std::string& paramName) const {
    return static_cast<float>(Lookup<double>(paramName, _floatParams));
}

std::vector<std::string> StubRemoteConfigLoader::GetKeysByPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    // Each map is walked in key order, and a key authored under two kinds is listed twice.
    const auto add = [&](const auto& authored) {
        for (const auto& entry : authored) {
            if (entry.first.starts_with(prefix)) {
                keys.push_back(entry.first);
            }
        }
    };
    add(_stringParams);
    add(_intParams);
    add(_boolParams);
    add(_floatParams);
    return keys;
}

void StubRemoteConfigLoader::SetConfigValue(const std::string& paramName, ConfigSetting value) {
    if (std::holds_alternative<std::monostate>(value)) {
        // Erasing the entry, rather than storing the empty value, lets the authored value be found
        // again.
        _customValues.erase(paramName);
    } else {
        _customValues[paramName] = std::move(value);
    }
}

void StubRemoteConfigLoader::Fields(engine::FieldVisitor& visit) {
    visit("_stringParams", _stringParams);
    visit("_intParams", _intParams);
    visit("_boolParams", _boolParams);
    visit("_floatParams", _floatParams);
}

}  // namespace RemoteConfiguration
