#pragma once

class Contexts;
class ScriptableAudio;

namespace engine {
class AudioSource;
}

namespace Audio {

// Makes `source` the Game context's UI audio source, held by the local Game entity when no
// entity holds it yet.
void SetUIAudioSource(Contexts& contexts, engine::AudioSource& source);

// The UI audio source; nullptr when the Game context has none.
engine::AudioSource* FindUIAudioSource(Contexts& contexts);

// Plays `sound` on the UI audio source; nothing without a sound or a source.
void PlayOnUIAudioSource(Contexts& contexts, const ScriptableAudio* sound);

}  // namespace Audio
