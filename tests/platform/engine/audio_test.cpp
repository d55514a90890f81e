/*
 * Checks how audio sources, clips and a mixer behave once they are loaded from JSON and driven by
 * hand-made frames. The fixture writes one asset file, loads its folder and then opens the scene,
 * which is itself an asset in that file, so the loading has to come first. Tests start with two
 * sources: a quiet one for interface sounds and one whose music already runs. They change
 * settings, advance the clock and read back recorded plays, so no sound has to be heard.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_mixer.hpp"
#include "platform/engine/audio_source.hpp"

namespace engine::testing {
namespace {

using ::testing::Optional;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteFile("audio.json", R"([
            {"type": "AudioClip", "id": "sfx.click", "fields": {"length": 0.25}},
            {"type": "AudioClip", "id": "music.tavern", "fields": {"length": 2}},
            {"type": "AudioMixer", "id": "mixer.main",
             "fields": {"parameters": {"AudioVol": 0, "MusicVol": -10}}},
            {"type": "AudioMixerGroup", "id": "mixer.main.sfx", "fields": {"mixer": "mixer.main"}},
            {"type": "Scene", "id": "Audio", "objects": [
                {"name": "Camera", "children": [{"name": "UIAudio", "components": [
                    {"type": "AudioSource", "fields": {"volume": 0.8, "playOnAwake": false,
                        "outputAudioMixerGroup": "mixer.main.sfx"}}]}]},
                {"name": "Music", "components": [{"type": "AudioSource", "fields": {
                    "clip": "music.tavern", "loop": true}}]}]}])");
        engine().assets().LoadFolder(assetsFolder());
        engine().LoadScene("Audio");
        // Relies on the search returning sources in scene order: the one below Camera first, then
        // Music.
        ui_ = engine().FindObjectsOfType<AudioSource>()[0];
        music_ = engine().FindObjectsOfType<AudioSource>()[1];
        click_ = &engine().assets().Get<AudioClip>("sfx.click");
    }

    AudioSource* ui_ = nullptr;
    AudioSource* music_ = nullptr;
    AudioClip* click_ = nullptr;
};

TEST_F(AudioTest, OneShotsAreRecordedWithTheSourceSettingsOfTheirMoment) {
    engine().Frame(0.5f);
    ui_->pitch = 1.2f;
    ui_->PlayOneShot(click_, 0.5f);
    ui_->pitch = 1;
    ui_->volume = 0.4f;
    ui_->PlayOneShot(click_);
    // A null clip must leave no entry, which is why two shots are expected after three calls.
    ui_->PlayOneShot(nullptr);

    const auto shots = ui_->oneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, click_);
    EXPECT_TRUE(shots[0].oneShot);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(shots[0].pitch, 1.2f);
    EXPECT_EQ(shots[0].output, &engine().assets().Get<AudioMixerGroup>("mixer.main.sfx"));
    EXPECT_DOUBLE_EQ(shots[0].time, 0.5);
    EXPECT_FLOAT_EQ(shots[1].volumeScale, 1);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.4f);
    // A one-shot leaves the source's own clip alone.
    EXPECT_FALSE(ui_->isPlaying());
    EXPECT_EQ(ui_->clip, nullptr);
}

TEST_F(AudioTest, OwnClipPlaysOnAwakeLoopsAndRunsAtItsPitchOnTheUnscaledClock) {
    ASSERT_EQ(music_->plays().size(), 1u);
    EXPECT_FALSE(music_->plays()[0].oneShot);
    EXPECT_TRUE(music_->isPlaying());
    engine().Frame(0);
    engine().time().SetTimeScale(0);
    // The time scale is 0 here, so only the unscaled clock can bring the music to 1.5.
    engine().Frame(1.5f);
    EXPECT_FLOAT_EQ(music_->time(), 1.5f);
    // The clip lasts 2, so 1.5 + 1 = 2.5 wraps round to 0.5 and the loop goes on.
    engine().Frame(1);
    EXPECT_FLOAT_EQ(music_->time(), 0.5f);
    EXPECT_TRUE(music_->isPlaying());

    // Once, at double speed: a quarter-second clip is over after an eighth of a second.
    ui_->clip = click_;
    ui_->pitch = 2;
    ui_->Play();
    EXPECT_TRUE(ui_->isPlaying());
    engine().Frame(0.0625f);
    EXPECT_TRUE(ui_->isPlaying());
    // At pitch 2 each of these frames plays 0.125 of the clip, so the second one reaches its
    // length of 0.25. These fractions are exact in binary, so rounding can't leave the clip just
    // short of its end.
    engine().Frame(0.0625f);
    EXPECT_FALSE(ui_->isPlaying());

    music_->Stop();
    EXPECT_FALSE(music_->isPlaying());
    music_->gameObject().SetActive(false);
    EXPECT_FALSE(music_->isPlaying());
}

TEST_F(AudioTest, MixerSetsOnlyItsExposedParameters) {
    auto& mixer = engine().assets().Get<AudioMixer>("mixer.main");
    EXPECT_THAT(mixer.GetFloat("MusicVol"), Optional(-10.0f));
    EXPECT_TRUE(mixer.SetFloat("AudioVol", -80));
    EXPECT_THAT(mixer.GetFloat("AudioVol"), Optional(-80.0f));
    // The asset lists no "Volume", so setting it reports false and must not create it either: the
    // read that follows still finds nothing.
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    EXPECT_EQ(mixer.GetFloat("Volume"), std::nullopt);
    // Clearing goes back to the 0 the asset gave, not to the -80 set above.
    EXPECT_TRUE(mixer.ClearFloat("AudioVol"));
    EXPECT_THAT(mixer.GetFloat("AudioVol"), Optional(0.0f));
    EXPECT_FALSE(mixer.ClearFloat("Volume"));
}

}  // namespace
}  // namespace engine::testing
