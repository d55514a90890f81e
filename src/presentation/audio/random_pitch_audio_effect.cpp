/*
 * Draws a new pitch from the engine's random generator each time a sound applies this effect.
 */
#include "presentation/audio/random_pitch_audio_effect.hpp"

#include "platform/engine/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Audio {

void RandomPitchAudioEffect::AffectAudio(engine::AudioSource& source,
                                         engine::AudioClip*& /*clip*/) const {
    // Overwrites the pitch instead of scaling it, so a later pitch effect in the same sound's list
    // wins.
    source.pitch = source.engine().random().Range(PitchMin, PitchMax);
}

void RandomPitchAudioEffect::Fields(engine::FieldVisitor& visit) {
    visit("PitchMin", PitchMin);
    visit("PitchMax", PitchMax);
}

}  // namespace Audio
