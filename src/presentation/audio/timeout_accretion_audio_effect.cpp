/*
 * Keeps a repeat count and a last play time per Identifier in one static map, and uses them to
 * replace the clip that the sound has chosen.
 */
#include "presentation/audio/timeout_accretion_audio_effect.hpp"

#include <algorithm>

#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Audio {

void TimeoutAccretionAudioEffect::AffectAudio(engine::AudioSource& source,
                                              engine::AudioClip*& clip) const {
    auto& runs = Runs();
    const std::string countKey = Identifier + "_cnt";
    const std::string timeKey = Identifier + "_t";
    const auto count = static_cast<long long>(runs[countKey]);
    const auto last = static_cast<float>(runs[timeKey]);
    const auto now = static_cast<float>(source.engine().time().time());

    // Each play renews the time, so a run lasts while every gap stays within Timeout. With Timeout
    // 2, a gap of exactly 2 seconds continues the run.
    const long long next = now - last > Timeout ? 0 : count + 1;
    runs[countKey] = static_cast<double>(next);
    runs[timeKey] = now;

    if (next >= 1 && !AccertedClips.empty()) {
        // The index uses the count from before this play. With two clips, the first repeat takes
        // index 0, the second index 1, and later ones are held at 1.
        const auto index = static_cast<std::size_t>(
            std::min<long long>(count, static_cast<long long>(AccertedClips.size()) - 1));
        clip = AccertedClips[index];
    }
}

void TimeoutAccretionAudioEffect::Fields(engine::FieldVisitor& visit) {
    visit("Identifier", Identifier);
    visit("Timeout", Timeout);
    visit("AccertedClips", AccertedClips);
}

std::map<std::string, double, std::less<>>& TimeoutAccretionAudioEffect::Runs() {
    static std::map<std::string, double, std::less<>> runs;
    return runs;
}

}  // namespace Audio
