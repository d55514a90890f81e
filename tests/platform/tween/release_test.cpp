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

/// The manager lets go of a tween in the frame it leaves play, and only then: two actions
/// (after the first and after the second frame), then whether the tween is gone after the
/// second and after the third frame.
struct ReleaseCase {
    const char* name;
    std::function<void(Probe&)> afterFirst;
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
    engine().Frame(1);
    EXPECT_EQ(watch.expired(), GetParam().goneAfterSecond);
    if (GetParam().afterSecond) {
        GetParam().afterSecond(probe);
    }
    engine().Frame(1);
    EXPECT_EQ(watch.expired(), GetParam().goneAfterThird);
}

void Drop(Probe& p) {
    p.handle.reset();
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

INSTANTIATE_TEST_SUITE_P(
    Inputs, ReleaseTest,
    ::testing::Values(ReleaseCase{"RunningIsKept", Drop, nullptr, false, true},
                      ReleaseCase{"HeldEndedTweenStaysWithItsHandle", nullptr, nullptr, false,
                                  false},
                      ReleaseCase{"KilledBetweenFrames",
                                  [](Probe& p) {
                                      p.tween->Kill();
                                      Drop(p);
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"CompletedBetweenFrames",
                                  [](Probe& p) {
                                      p.tween->Complete();
                                      Drop(p);
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"KilledByItsOwnCallback",
                                  [](Probe& p) {
                                      Tween* self = p.tween;
                                      p.tween->OnUpdate([self] { self->Kill(); });
                                      Drop(p);
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"ThrowingSetter",
                                  [](Probe& p) {
                                      p.throwing = true;
                                      Drop(p);
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"PausedAndDropped",
                                  [](Probe& p) {
                                      p.tween->Pause();
                                      Drop(p);
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"PausedAndDroppedWithinAFrame",
                                  [](Probe& p) {
                                      Later(p, [](Probe& q) {
                                          q.tween->Pause();
                                          Drop(q);
                                      });
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"IdClearedWithinAFrame",
                                  [](Probe& p) {
                                      p.tween->SetId("glow").Pause();
                                      Drop(p);
                                      Later(p, [](Probe& q) { q.tween->SetId(TweenId()); });
                                  },
                                  nullptr, true, true},
                      ReleaseCase{"PausedThenDroppedAFrameLater",
                                  [](Probe& p) { p.tween->Pause(); }, Drop, false, true},
                      ReleaseCase{"PausedNamedUntilItsIdIsCleared",
                                  [](Probe& p) {
                                      p.tween->SetId("glow").Pause();
                                      Drop(p);
                                  },
                                  [](Probe& p) { p.tween->SetId(TweenId()); }, false, true},
                      ReleaseCase{"PausedBoundUntilItsTargetGoes",
                                  [](Probe& p) {
                                      p.tween->SetTarget(*p.object).Pause();
                                      Drop(p);
                                  },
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
