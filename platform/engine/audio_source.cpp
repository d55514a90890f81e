/*
 * Tracks the source's own clip as a playing flag and a position in seconds, and logs what was
 * started. Play and PlayOneShot both go through Record, but only Play touches the flag and
 * position, so a one-shot leaves a running clip alone. Update then moves the position until the
 * clip ends or wraps, while OnEnable and OnDisable start and silence the source.
 */
#include "platform/engine/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_visitor.hpp"

namespace engine {

void AudioSource::Fields(FieldVisitor& visit) {
    visit("clip", clip);
    visit("volume", volume);
    visit("pitch", pitch);
    visit("loop", loop);
    visit("playOnAwake", playOnAwake);
    visit("mute", mute);
    visit("minDistance", minDistance);
    visit("maxDistance", maxDistance);
    visit("outputAudioMixerGroup", outputAudioMixerGroup);
}

void AudioSource::Record(AudioClip* played, bool oneShot, float volumeScale) {
    Engine* running = gameObject().scene().engine();
    // The values are matched to AudioPlay's fields by position, so their order must follow the
    // struct. The scene may have no engine, and the play is then stamped with time 0.
    plays_.Add({played, oneShot, volumeScale, volume, pitch, outputAudioMixerGroup,
                running != nullptr ? running->time().unscaledTime() : 0.0});
}

void AudioSource::Play() {
    if (clip == nullptr) {
        return;
    }
    playing_ = true;
    time_ = 0;
    Record(clip, false, 1);
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (oneShot == nullptr) {
        return;
    }
    Record(oneShot, true, volumeScale);
}

std::vector<AudioPlay> AudioSource::oneShots() const {
    std::vector<AudioPlay> found;
    for (const AudioPlay& play : plays_.list()) {
        if (play.oneShot) {
            found.push_back(play);
        }
    }
    return found;
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // A source switched off falls silent, as its object is no longer heard.
    playing_ = false;
    time_ = 0;
}

void AudioSource::Update() {
    if (!playing_ || clip == nullptr) {
        playing_ = false;
        return;
    }
    // A negative pitch counts as 0, which holds the position still instead of running it
    // backwards.
    time_ += engine().time().unscaledDeltaTime() * std::max(pitch, 0.0f);
    if (time_ >= clip->length) {
        if (loop && clip->length > 0) {
            // The remainder keeps the overshoot: at 2.3 s in a 2 s clip, play goes on from 0.3 s.
            // The length check above keeps a zero out of fmod, which would give NaN.
            time_ = std::fmod(time_, clip->length);
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

}  // namespace engine
