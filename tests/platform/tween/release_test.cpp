#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

/// What a case acts on: a float tween of 2.5 s (it ends in the third frame of 1 s) bound to
/// nothing, the test's handle to it, and an object to bind it to.
struct Probe {
    TweenManager* manager = nullptr;
    std::shared_ptr<ValueTween<float>> handle;
    Tween* tween = nullptr;
    engine::GameObject* object = nullptr;
    bool throwing = false;
};

/// The manager lets go of a tween in the frame it leaves play, and only then: an action after
/// the first frame (then the test's handle is dropped or kept), another after the second,
/// then whether the tween is gone after the second and after the third frame.
struct ReleaseCase {
    const char* name;
    std::function<void(Probe&)> afterFirst;
    bool drop;
    std::function<void(Probe&)> afterSecond;
    bool goneAfterSecond;
    bool goneAfterThird;
};

class ReleaseTest : public TweenTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, TheManagerLetsGoInTheFrameATweenLeavesPlay) {
    float value = 0;
    Probe probe;
    probe.handle = tweens().To<float>([] { return 0.0f; },
                                      [&value, &probe](const float& v) {
                                          if (probe.throwing) {
                                              throw std::runtime_error("setter failed");
                                          }
                                          value = v;
                                      },
                                      1, 2.5f);
    probe.tween = probe.handle.get();
    probe.manager = &tweens();
    probe.object = &scene().CreateGameObject("Target");
    const std::weak_ptr<Tween> watch = probe.handle;

    engine().Frame(1);
    if (GetParam().afterFirst) {
        GetParam().afterFirst(probe);
    }
    if (GetParam().drop) {
        probe.handle.reset();
    }
    engine().Frame(1);
    EXPECT_EQ(watch.expired(), GetParam().goneAfterSecond);
    if (GetParam().afterSecond) {
        GetParam().afterSecond(probe);
    }
    engine().Frame(1);
    EXPECT_EQ(watch.expired(), GetParam().goneAfterThird);
}

/// Runs `action` from the first advance of a tween made after the probe's: within the next
/// frame, once the probe's tween has had its turn.
void Later(Probe& p, std::function<void(Probe&)> action) {
    auto later = p.manager->To<float>([] { return 0.0f; }, [](const float&) {}, 1, 10.0f);
    later->OnUpdate([&p, action, done = std::make_shared<bool>(false)] {
        if (!*done) {
            *done = true;
            action(p);
        }
    });
}

void Kill(Probe& p) {
    p.tween->Kill();
}
void Pause(Probe& p) {
    p.tween->Pause();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReleaseTest,
    ::testing::Values(ReleaseCase{"RunningIsKept", nullptr, true, nullptr, false, true},
                      ReleaseCase{"HeldEndedTweenStaysWithItsHandle", nullptr, false, nullptr,
                                  false, false},
                      ReleaseCase{"KilledBetweenFrames", Kill, true, nullptr, true, true},
                      ReleaseCase{"CompletedBetweenFrames", [](Probe& p) { p.tween->Complete(); },
                                  true, nullptr, true, true},
                      ReleaseCase{"KilledByItsOwnCallback",
                                  [](Probe& p) { p.tween->OnUpdate([&p] { Kill(p); }); }, true,
                                  nullptr, true, true},
                      ReleaseCase{"KilledByALaterTween", [](Probe& p) { Later(p, Kill); }, true,
                                  nullptr, true, true},
                      ReleaseCase{"ThrowingSetter", [](Probe& p) { p.throwing = true; }, true,
                                  nullptr, true, true},
                      ReleaseCase{"PausedAndDropped", Pause, true, nullptr, true, true},
                      ReleaseCase{"PausedAndDroppedWithinAFrame",
                                  [](Probe& p) {
                                      Later(p, [](Probe& q) {
                                          Pause(q);
                                          q.handle.reset();
                                      });
                                  },
                                  false, nullptr, true, true},
                      ReleaseCase{"PausedThenDroppedAFrameLater", Pause, false,
                                  [](Probe& p) { p.handle.reset(); }, false, true},
                      ReleaseCase{"PausedNamedUntilItsIdIsCleared",
                                  [](Probe& p) { p.tween->SetId("glow").Pause(); }, true,
                                  [](Probe& p) { p.tween->SetId(TweenId()); }, false, true},
                      ReleaseCase{"IdClearedWithinAFrame",
                                  [](Probe& p) {
                                      p.tween->SetId("glow").Pause();
                                      Later(p, [](Probe& q) { q.tween->SetId(TweenId()); });
                                  },
                                  true, nullptr, true, true},
                      ReleaseCase{"PausedBoundUntilItsTargetGoes",
                                  [](Probe& p) { p.tween->SetTarget(*p.object).Pause(); }, true,
                                  [](Probe& p) { engine::Destroy(*p.object); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ATweenThatJoinsASequenceIsLeftToIt) {
    float value = 0;
    auto made = FloatTween(value, 1, 1.0f);
    auto seq = tweens().CreateSequence();
    seq->Append(*made);
    EXPECT_EQ(made.use_count(), 3) << "the manager, the sequence and this handle";
    engine().Frame(0.5f);
    EXPECT_EQ(made.use_count(), 2) << "the manager no longer drives it";
    EXPECT_FLOAT_EQ(value, 0.75f) << "the sequence does";
}

}  // namespace
}  // namespace tween::testing
