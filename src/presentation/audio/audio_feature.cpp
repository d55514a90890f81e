/*
 * Names InitAudioSystem as the one system type that the audio feature supports.
 */
#include "presentation/audio/audio_feature.hpp"

#include "presentation/audio/init_audio_system.hpp"

namespace Audio {

std::vector<Core::SystemType> AudioFeature::SupportedSystems() const {
    return {Core::SystemType::Of<::Audio::Systems::InitAudioSystem>()};
}

}  // namespace Audio
