#include "presentation/audio/audio_behavior.hpp"

#include "gen/contexts.hpp"
#include "presentation/audio/ui_audio_source.hpp"

namespace Audio {

void AudioBehavior::PlayAudioAsUI(const ScriptableAudio* sound) {
    PlayOnUIAudioSource(_contexts != nullptr ? *_contexts : Contexts::sharedInstance(), sound);
}

}  // namespace Audio
