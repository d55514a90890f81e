#pragma once

#include "presentation/audio/audio_behavior.hpp"

namespace Audio {

// Plays its sound on the UI audio source when the effect pool hands its effect out
// ("OnPoolActivate").
class PlayAudioAtPoolActivate : public AudioBehavior {
public:
    PlayAudioAtPoolActivate();
    void Fields(engine::FieldVisitor& visit) override;

    const ScriptableAudio* _startAudio = nullptr;
};

// Plays its sound on the UI audio source on its first frame.
class PlayAudioAtStart : public AudioBehavior {
public:
    void Fields(engine::FieldVisitor& visit) override;

    const ScriptableAudio* _startAudio = nullptr;

protected:
    void Start() override;
};

// Plays its sound on the UI audio source when its object is clicked ("OnPointerClick").
class PlayUIAudioClick : public AudioBehavior {
public:
    PlayUIAudioClick();
    void Fields(engine::FieldVisitor& visit) override;

    const ScriptableAudio* _startAudio = nullptr;
};

}  // namespace Audio
