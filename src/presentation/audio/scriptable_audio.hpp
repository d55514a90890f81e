#pragma once

#include <vector>

#include "platform/engine/asset.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Audio {
class ScriptableAudioEffect;
}

// A game sound: one of its clips, chosen at random, played once at its volume scale after its
// effects had their say.
class ScriptableAudio : public engine::Asset {
public:
    // Plays one clip once on `source`; with `defaultBalance` the source's roll-off range is set
    // to 1 to 10. A sound without clips plays nothing.
    void PlayAudio(engine::AudioSource& source, bool defaultBalance) const;

    void Fields(engine::FieldVisitor& visit) override;

    float _volumeScale = 1;
    std::vector<engine::AudioClip*> _clips;
    std::vector<const Audio::ScriptableAudioEffect*> _effects;
};
