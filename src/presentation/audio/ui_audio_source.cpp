/*
 * Stores the UI audio source in the Game context, finds it again and plays sounds on it.
 */
#include "presentation/audio/ui_audio_source.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "presentation/audio/scriptable_audio.hpp"

namespace Audio {

void SetUIAudioSource(Contexts& contexts, engine::AudioSource& source) {
    GameContext& game = contexts.game();
    GameEntity* local = game.localEntity();
    // The local entity is chosen only while nothing holds a source. An existing holder, or the
    // lack of a local entity, leads to the context's own replace instead.
    if (!game.hasUIAudioSource() && local != nullptr) {
        local->ReplaceUIAudioSource(&source);
    } else {
        game.ReplaceUIAudioSource(&source);
    }
}

engine::AudioSource* FindUIAudioSource(Contexts& contexts) {
    GameContext& game = contexts.game();
    return game.hasUIAudioSource() ? game.uIAudioSource()->Value : nullptr;
}

void PlayOnUIAudioSource(Contexts& contexts, const ScriptableAudio* sound) {
    engine::AudioSource* source = FindUIAudioSource(contexts);
    if (sound != nullptr && source != nullptr) {
        sound->PlayAudio(*source, true);
    }
}

}  // namespace Audio
