#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/recent_calls.hpp"

namespace engine {

class AudioClip;
class AudioMixerGroup;

/// A sound the audio source started: its clip, and the source's settings at that moment.
struct AudioPlay {
    AudioClip* clip = nullptr;
    /// A one-shot (PlayOneShot) rather than the source's own clip (Play).
    bool oneShot = false;
    /// The one-shot's volume factor; 1 for Play.
    float volumeScale = 1;
    float volume = 1;
    float pitch = 1;
    AudioMixerGroup* output = nullptr;
    /// Unscaled game time of the play.
    double time = 0;
};

/// Plays its clip (looping or once) and one-shots of any clip, into a mixer group. Headless:
/// a play is recorded with the settings in force, and the clip's position runs on the
/// unscaled clock at the source's pitch. Keeps the most recent plays for tests to read.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    /// Distance roll-off range.
    float minDistance = 1;
    float maxDistance = 500;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;

    /// Plays `clip` from its start (nothing without a clip).
    void Play();
    void Stop();
    /// Plays `clip` once over whatever else plays, at `volumeScale` times the source's volume;
    /// the source's own clip and position are untouched.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    /// The source's own clip is playing.
    bool isPlaying() const { return playing_; }
    /// Seconds into the source's own clip.
    float time() const { return time_; }

    std::vector<AudioPlay> plays() const { return plays_.list(); }
    /// The one-shots among `plays()`.
    std::vector<AudioPlay> oneShots() const;
    void ClearPlays() { plays_.Clear(); }

    void Fields(FieldVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Record(AudioClip* played, bool oneShot, float volumeScale);

    RecentCalls<AudioPlay> plays_;
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
