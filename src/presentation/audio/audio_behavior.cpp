/*
 * Routes a notice that carries a sound to the UI audio source.
 */
#include "presentation/audio/audio_behavior.hpp"

#include <any>

#include "gen/contexts.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/ui_audio_source.hpp"

namespace Audio {

AudioBehavior::AudioBehavior() {
    AddMessageHandler("PlayAudioAsUI", [this](const std::any& argument) {
        // The argument must hold exactly an engine::Object*, or it is ignored; an object that is
        // not a ScriptableAudio becomes null, which plays nothing.
        if (const auto* object = std::any_cast<engine::Object*>(&argument)) {
            PlayAudioAsUI(dynamic_cast<const ScriptableAudio*>(*object));
        }
    });
}

void AudioBehavior::PlayAudioAsUI(const ScriptableAudio* sound) {
    PlayOnUIAudioSource(_contexts != nullptr ? *_contexts : Contexts::sharedInstance(), sound);
}

}  // namespace Audio
