#pragma once

#include "platform/engine/asset.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Audio {

// A step a sound takes before it plays: it may change the source (pitch, ...) and swap the
// clip chosen.
class ScriptableAudioEffect : public engine::Asset {
public:
    virtual void AffectAudio(engine::AudioSource& source, engine::AudioClip*& clip) const = 0;
};

}  // namespace Audio
