// Sounds: the clip played, the effects on pitch and clip, the escalation of repeats, the UI
// audio source and the components that play on it.
#include <any>
#include <string>
#include <vector>

#include "gen/game.hpp"
#include "platform/engine/audio_clip.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/particle_system.hpp"
#include "presentation/audio/audio_behavior.hpp"
#include "presentation/audio/audio_feature.hpp"
#include "presentation/audio/audio_installer.hpp"
#include "presentation/audio/init_audio_system.hpp"
#include "presentation/audio/play_audio_components.hpp"
#include "presentation/audio/random_pitch_audio_effect.hpp"
#include "presentation/audio/scriptable_audio.hpp"
#include "presentation/audio/timeout_accretion_audio_effect.hpp"
#include "presentation/effects/effects_pool.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Adds one audio source and short makers for clips and sounds to the presentation fixture. Tests
// read what was played from the source's oneShots(). The source is not the game's UI audio source
// until a test registers it with ReplaceUIAudioSource.
class AudioTest : public presentation_testing::PresentationTest {
protected:
    engine::AudioClip* Clip(const std::string& id) {
        return &engine->assets().Create<engine::AudioClip>(id);
    }

    ScriptableAudio& Sound(const std::string& id, std::vector<engine::AudioClip*> clips) {
        auto& sound = engine->assets().Create<ScriptableAudio>(id);
        sound._clips = std::move(clips);
        return sound;
    }

    // Needs at least one play on the source beforehand.
    engine::AudioClip* LastClip() { return source.oneShots().back().clip; }

    // Plays at game time `at` (frames of 0.5 s, then the rest).
    void PlayAt(const ScriptableAudio& sound, double at) {
        // The tolerance of 1e-6 keeps rounding from losing a half-second frame or adding a tiny
        // one. From 11.0 to 11.4 the loop does not run, as 11.5 is too late, and one frame of 0.4
        // s follows. Time is never turned back: an `at` in the past plays at once.
        while (engine->time().time() + 0.5 <= at + 1e-6) {
            Frames(1, 0.5f);
        }
        if (engine->time().time() < at - 1e-6) {
            Frames(1, static_cast<float>(at - engine->time().time()));
        }
        sound.PlayAudio(source, true);
    }

    // Initialised after the base class is constructed, which Object() relies on.
    engine::AudioSource& source = Object("UISound").AddComponent<engine::AudioSource>();
};

TEST_F(AudioTest, OneRandomClipPlaysOnceAtTheVolumeScaleWithTheDefaultBalance) {
    engine::AudioClip* clips[] = {Clip("clip.a"), Clip("clip.b"), Clip("clip.c")};
    ScriptableAudio& sound = Sound("sound.clink", {clips[0], clips[1], clips[2]});
    sound._volumeScale = 0.5f;
    // These settings differ from what the play must leave behind: the volume of 0.8 times the
    // scale of 0.5 gives 0.4, the pitch returns to 1 and looping is switched off.
    source.volume = 0.8f;
    source.pitch = 2;
    source.loop = true;

    // A scripted 0.5 falls in the middle third of the range, which selects the second of the three
    // clips.
    engine->random().Script({0.5f});
    sound.PlayAudio(source, true);
    ASSERT_THAT(source.oneShots(), SizeIs(1));
    const engine::AudioPlay play = source.oneShots().back();
    EXPECT_EQ(play.clip, clips[1]);
    EXPECT_FLOAT_EQ(play.volumeScale, 0.4f);
    EXPECT_FLOAT_EQ(play.pitch, 1);
    EXPECT_EQ(source.clip, clips[1]);
    EXPECT_FALSE(source.loop);
    EXPECT_FALSE(source.playOnAwake);
    EXPECT_FLOAT_EQ(source.minDistance, 1);
    EXPECT_FLOAT_EQ(source.maxDistance, 10);

    // The second argument of PlayAudio decides whether the distances are set back to 1 and 10;
    // with false the 30 stays.
    source.maxDistance = 30;
    sound.PlayAudio(source, false);
    EXPECT_FLOAT_EQ(source.maxDistance, 30) << "no default balance asked for";

    ScriptableAudio& silent = Sound("sound.silent", {});
    silent.PlayAudio(source, true);
    // The two plays counted here are those of sound.clink.
    EXPECT_THAT(source.oneShots(), SizeIs(2)) << "a sound without clips plays nothing";
}

TEST_F(AudioTest, ARandomPitchEffectPlaysWithinItsRange) {
    ScriptableAudio& sound = Sound("sound.step", {Clip("clip.step")});
    auto& pitch = engine->assets().Create<Audio::RandomPitchAudioEffect>("effect.pitch");
    pitch.PitchMin = 0.8f;
    pitch.PitchMax = 1.2f;
    sound._effects = {&pitch};
    engine->random().Script({0.0f, 0.25f});  // the clip, then the pitch
    sound.PlayAudio(source, true);
    // The scripted 0.25 lies a quarter of the way through the range: 0.8 + 0.25 * 0.4 = 0.9.
    EXPECT_FLOAT_EQ(source.oneShots().back().pitch, 0.9f);
    // No values are scripted for these plays, so only the bounds are checked.
    for (int i = 0; i < 20; ++i) {
        sound.PlayAudio(source, true);
        EXPECT_GE(source.pitch, 0.8f);
        EXPECT_LE(source.pitch, 1.2f);
    }
}

TEST_F(AudioTest, RepeatsWithinTheTimeoutEscalateThroughTheAccretedClips) {
    engine::AudioClip* own = Clip("clip.coin");
    std::vector<engine::AudioClip*> accreted = {Clip("clip.coin1"), Clip("clip.coin2"),
                                                Clip("clip.coin3")};
    ScriptableAudio& sound = Sound("sound.coin", {own});
    auto& escalate = engine->assets().Create<Audio::TimeoutAccretionAudioEffect>("effect.coin");
    // Runs are kept by identifier, so a test that wants a run of its own needs a name that no
    // other test uses.
    escalate.Identifier = "test.coins";
    escalate.Timeout = 1;
    escalate.AccertedClips = accreted;
    sound._effects = {&escalate};

    struct Case {
        double at;
        engine::AudioClip* expected;
    };
    // Each play is measured against the one before it. The gaps of 0.5, 0.5 and 0.4 s step through
    // the three accreted clips, and the play at 11.5 stays on the last one because the list is
    // used up. The gap of 1.5 s before 13.0 exceeds the timeout of 1, so the sound's own clip
    // returns.
    const Case cases[] = {{10.0, own},         {10.5, accreted[0]}, {11.0, accreted[1]},
                          {11.4, accreted[2]}, {11.5, accreted[2]}, {13.0, own}};
    for (const Case& c : cases) {
        PlayAt(sound, c.at);
        EXPECT_EQ(LastClip(), c.expected) << "at " << c.at;
        EXPECT_EQ(source.clip, c.expected);
    }
}

TEST_F(AudioTest, TheFirstPlayWithinTheTimeoutOfStartUpCountsAsARepeat) {
    ScriptableAudio& sound = Sound("sound.door", {Clip("clip.door")});
    auto& escalate = engine->assets().Create<Audio::TimeoutAccretionAudioEffect>("effect.door");
    escalate.Identifier = "test.door.start";
    escalate.Timeout = 1;
    escalate.AccertedClips = {Clip("clip.door1")};
    sound._effects = {&escalate};
    // Nothing has played under this identifier, yet 0.5 s after the start is treated like a repeat
    // of a play at time zero. This is why the tests that need a fresh first play begin at 10 or 20
    // s.
    PlayAt(sound, 0.5);
    EXPECT_EQ(LastClip(), escalate.AccertedClips[0]);
}

TEST_F(AudioTest, EffectsOfOneIdentifierShareTheirRun) {
    engine::AudioClip* louder = Clip("clip.louder");
    // Each call makes a separate sound and a separate effect asset, with only the identifier and
    // the accreted clip in common.
    auto makeSound = [&](const std::string& id) -> ScriptableAudio& {
        ScriptableAudio& sound = Sound("sound." + id, {Clip("clip." + id)});
        auto& escalate =
            engine->assets().Create<Audio::TimeoutAccretionAudioEffect>("effect." + id);
        escalate.Identifier = "test.shared";
        escalate.Timeout = 1;
        escalate.AccertedClips = {louder};
        sound._effects = {&escalate};
        return sound;
    };
    ScriptableAudio& first = makeSound("hit");
    ScriptableAudio& second = makeSound("slash");
    PlayAt(first, 20.0);
    // This is the first play of the second sound, so without the shared run it would be
    // clip.slash. The play of the first sound 0.5 s earlier makes it a repeat.
    PlayAt(second, 20.5);
    EXPECT_EQ(LastClip(), louder);
}

TEST_F(AudioTest, ComponentsPlayOnTheUIAudioSourceWhenThereIsOne) {
    ScriptableAudio& sound = Sound("sound.ui", {Clip("clip.ui")});
    engine::GameObject& button = Object("Button");
    auto& click = button.AddComponent<Audio::PlayUIAudioClick>();
    click._startAudio = &sound;
    container.Inject(click);
    button.SendMessage("OnPointerClick");
    EXPECT_THAT(source.oneShots(), IsEmpty()) << "no UI audio source yet";

    // The button was injected before this line, so the source has to be looked up at the click and
    // not kept from injection.
    contexts.game().ReplaceUIAudioSource(&source);
    button.SendMessage("OnPointerClick");
    EXPECT_THAT(source.oneShots(), SizeIs(1));

    engine::GameObject& banner = Object("Banner");
    // The banner is inactive while the component is added, so _startAudio is set before the
    // component becomes active.
    banner.SetActive(false);
    banner.AddComponent<Audio::PlayAudioAtStart>()._startAudio = &sound;
    banner.SetActive(true);
    // Activation alone plays nothing. The sound comes with the next frame and is not repeated on
    // the one after.
    EXPECT_THAT(source.oneShots(), SizeIs(1));
    Frames(1);
    EXPECT_THAT(source.oneShots(), SizeIs(2)) << "on its first frame, without injection";
    Frames(1);
    EXPECT_THAT(source.oneShots(), SizeIs(2));

    auto& behavior = Object("Wired").AddComponent<Audio::AudioBehavior>();
    behavior.PlayAudioAsUI(&sound);
    EXPECT_THAT(source.oneShots(), SizeIs(3));
    // As an editor-wired event calls it: the notice with the sound as its object.
    behavior.gameObject().SendMessage("PlayAudioAsUI",
                                      std::any(static_cast<engine::Object*>(&sound)));
    EXPECT_THAT(source.oneShots(), SizeIs(4));
    behavior.gameObject().SendMessage("PlayAudioAsUI");
    EXPECT_THAT(source.oneShots(), SizeIs(4)) << "no sound to play";
}

TEST_F(AudioTest, APooledEffectPlaysItsSoundEveryTimeItIsHandedOut) {
    ScriptableAudio& sound = Sound("sound.poof", {Clip("clip.poof")});
    contexts.game().ReplaceUIAudioSource(&source);
    engine::GameObject& poof = Template("Poof");
    auto& system = poof.AddComponent<engine::ParticleSystem>();
    poof.AddComponent<Audio::PlayAudioAtPoolActivate>()._startAudio = &sound;
    auto& pool = Object("Effects").AddComponent<View::Behaviors::EffectsPool>();
    // Only the pool is injected; the copies it makes of the effect are not.
    container.Inject(pool);

    pool.GetParticle(system, {0, 0, 0}, glm::quat(1, 0, 0, 0), false);
    EXPECT_THAT(source.oneShots(), SizeIs(1)) << "reserve copies make no sound";
    // A reserve copy, not injected, still finds the UI audio source.
    pool.GetParticle(system, {0, 0, 0}, glm::quat(1, 0, 0, 0), false);
    EXPECT_THAT(source.oneShots(), SizeIs(2));
}

TEST_F(AudioTest, AtStartUpTheUIAudioSourceIsTheOneUnderTheMainCamera) {
    engine::GameObject& camera = Object("Camera");
    camera.AddComponent<engine::Camera>();
    // The fixture's own "UISound" source is in the scene too, so the test also shows that the
    // source is chosen by its place under the camera.
    engine::GameObject& ears = Object("Ears", &camera.transform());
    auto& cameraSource = ears.AddComponent<engine::AudioSource>();
    GameEntity* local = contexts.game().CreateEntity();
    local->isLocal(true);

    Audio::Systems::InitAudioSystem system(contexts, *engine);
    system.Initialize();
    ASSERT_TRUE(contexts.game().hasUIAudioSource());
    EXPECT_EQ(contexts.game().uIAudioSource()->Value, &cameraSource);
    EXPECT_EQ(contexts.game().uIAudioSourceEntity(), local);
}

TEST_F(AudioTest, TheAudioInstallerBindsTheAudioFeature) {
    Audio::Installers::AudioInstaller installer;
    installer.InstallBindings(container);
    container.Start();
    std::vector<Core::BaseFeature*> features = container.ResolveAll<Core::BaseFeature>();
    // This has to be an ASSERT, as features[0] is read next; the same goes for the size check on
    // the systems.
    ASSERT_THAT(features, SizeIs(1));
    ASSERT_NE(dynamic_cast<Audio::AudioFeature*>(features[0]), nullptr);
    const std::vector<Core::SystemType> systems = features[0]->SupportedSystems();
    ASSERT_THAT(systems, SizeIs(1));
    EXPECT_EQ(systems[0].id, di::TypeId::Of<Audio::Systems::InitAudioSystem>());
    EXPECT_EQ(systems[0].layer, Core::OrderingLayerType::Basic);
}

}  // namespace
