/*
 * Tweens run here at time scales of 0, 1 and 2, and their values show whether they followed scaled
 * or real time. The fixture's tween manager is advanced by the engine's frames, so a test sets the
 * scale, runs frames and then reads what the tween wrote or which callbacks ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAre;

struct ClockCase {
    const char* name;
    TimeMode mode;
    float timeScale;
    float expected;  // after 0.5 s of real time, linear 0 -> 10 over 1 s
};

class ClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, TweensFollowTheirClock) {
    engine().time().SetTimeScale(GetParam().timeScale);
    float value = 0;
    FloatTween(value, 10, 1.0f)->SetEase(Ease::Linear).SetTimeMode(GetParam().mode);
    // Two frames make 0.5 s of real time: at scale 2 the scaled tween has played 1 s and stands at
    // 10, the unscaled one at 5.
    Frames(2, 0.25f);
    EXPECT_NEAR(value, GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTest,
                         ::testing::Values(ClockCase{"ScaledPaused", TimeMode::Scaled, 0, 0},
                                           ClockCase{"UnscaledPaused", TimeMode::Unscaled, 0, 5},
                                           ClockCase{"ScaledFast", TimeMode::Scaled, 2, 10},
                                           ClockCase{"UnscaledFast", TimeMode::Unscaled, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, AnUnscaledFadeCompletesWhileTheGameIsPaused) {
    float alpha = 0;
    auto fade = FloatTween(alpha, 0.8f, 0.5f);
    fade->SetTimeMode(TimeMode::Unscaled).OnComplete(Note("faded"));
    auto gameTimer = tweens().CreateSequence();
    gameTimer->AppendInterval(0.4f).AppendCallback(Note("game step"));

    engine().time().SetTimeScale(0);
    // One real second passes, twice the fade's length, while the sequence's 0.4 s interval does
    // not advance.
    Frames(10, 0.1f);
    EXPECT_EQ(alpha, 0.8f);
    EXPECT_THAT(calls, ElementsAre("faded"));

    engine().time().SetTimeScale(1);
    Frames(4, 0.1f);
    EXPECT_THAT(calls, ElementsAre("faded", "game step"));
}

TEST_F(TweenTest, SwitchingClocksKeepsTheTimeAlreadyPlayed) {
    float value = 0;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear);
    engine().Frame(0.5f);
    engine().time().SetTimeScale(0);
    made->SetTimeMode(TimeMode::Unscaled);
    engine().Frame(0.25f);
    // 5 from the first half second plus 2.5 from the quarter second after the switch.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

}  // namespace
}  // namespace tween::testing
