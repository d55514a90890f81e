#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/audio/scriptable_audio_effect.hpp"

namespace Audio {

// Escalates a sound repeated within Timeout seconds of its previous play: the first play of a
// run keeps the sound's own clip, the next ones take AccertedClips in order, the last one
// repeating. Effects with one Identifier share one run for the life of the process.
class TimeoutAccretionAudioEffect : public ScriptableAudioEffect {
public:
    void AffectAudio(engine::AudioSource& source, engine::AudioClip*& clip) const override;
    void Fields(engine::FieldVisitor& visit) override;

    std::string Identifier;
    float Timeout = 0;
    std::vector<engine::AudioClip*> AccertedClips;

private:
    // Identifier + "_cnt": plays in the run so far; Identifier + "_t": game time of the last
    // play. A missing key reads as 0.
    static std::map<std::string, double, std::less<>>& Runs();
};

}  // namespace Audio
