/*
 * Picks a random clip, resets the source, lets the effects change both, then plays the result.
 */
#include "presentation/audio/scriptable_audio.hpp"

#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"
#include "presentation/audio/scriptable_audio_effect.hpp"

void ScriptableAudio::PlayAudio(engine::AudioSource& source, bool defaultBalance) const {
    if (_clips.empty()) {
        return;
    }
    // The upper bound is the clip count, itself no valid index: three clips allow 0 to 2.
    const int index = source.engine().random().Range(0, static_cast<int>(_clips.size()));
    engine::AudioClip* clip = _clips[static_cast<std::size_t>(index)];

    // The reset must come before the effects: a pitch left by an earlier sound would otherwise
    // carry over, and a later reset would undo theirs.
    source.playOnAwake = false;
    source.loop = false;
    source.pitch = 1;
    if (defaultBalance) {
        source.minDistance = 1;
        source.maxDistance = 10;
    }
    for (const Audio::ScriptableAudioEffect* effect : _effects) {
        if (effect != nullptr) {
            effect->AffectAudio(source, clip);
        }
    }
    source.clip = clip;
    source.loop = false;
    source.PlayOneShot(clip, source.volume * _volumeScale);
}

void ScriptableAudio::Fields(engine::FieldVisitor& visit) {
    visit("_volumeScale", _volumeScale);
    visit("_clips", _clips);
    visit("_effects", _effects);
}
