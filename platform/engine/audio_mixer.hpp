#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/asset.hpp"

namespace engine {

/// An audio mixer: the float parameters it exposes (volumes in decibels and the like), with
/// their initial values. Only exposed parameters can be set.
///
///     {"type": "AudioMixer", "id": "mixer.main", "fields": {"parameters": {"AudioVol": 0}}}
class AudioMixer : public Asset {
public:
    /// False (nothing changes) when `parameter` is not exposed.
    bool SetFloat(std::string_view parameter, float value);
    /// The parameter's value; nothing when it is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    /// Back to its initial value; false when it is not exposed.
    bool ClearFloat(std::string_view parameter);

    void Fields(FieldVisitor& visit) override;

private:
    std::map<std::string, float, std::less<>> initial_;
    std::map<std::string, float, std::less<>> values_;
};

/// A group of a mixer that audio sources send their output to.
///
///     {"type": "AudioMixerGroup", "id": "mixer.main.sfx", "fields": {"mixer": "mixer.main"}}
class AudioMixerGroup : public Asset {
public:
    AudioMixer* mixer = nullptr;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace engine
