#include "platform/engine/audio_mixer.hpp"

#include "platform/engine/field_visitor.hpp"

namespace engine {

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = values_.find(parameter);
    if (found == values_.end()) {
        return false;
    }
    found->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = values_.find(parameter);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    const auto initial = initial_.find(parameter);
    if (initial == initial_.end()) {
        return false;
    }
    values_.insert_or_assign(initial->first, initial->second);
    return true;
}

void AudioMixer::Fields(FieldVisitor& visit) {
    visit("parameters", initial_);
    if (visit.reading()) {
        values_ = initial_;
    }
}

void AudioMixerGroup::Fields(FieldVisitor& visit) {
    visit("mixer", mixer);
}

}  // namespace engine
