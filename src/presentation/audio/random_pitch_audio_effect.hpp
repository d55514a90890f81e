#pragma once

#include "presentation/audio/scriptable_audio_effect.hpp"

namespace Audio {

// Plays the sound at a pitch drawn uniformly between PitchMin and PitchMax.
class RandomPitchAudioEffect : public ScriptableAudioEffect {
public:
    void AffectAudio(engine::AudioSource& source, engine::AudioClip*& clip) const override;
    void Fields(engine::FieldVisitor& visit) override;

    float PitchMin = 1;
    float PitchMax = 1;
};

}  // namespace Audio
