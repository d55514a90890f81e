/*
 * Value tweens are stepped by hand-picked frame lengths and compared with values worked out from
 * their ease, delay and loops. Floats go through the fixture's FloatTween, while transforms and
 * colours go through the transform helpers or the manager's To. Tweens read and write test locals
 * by reference, so those locals must outlive the last frame that runs. Results halfway are
 * compared within a tolerance, but most end values are compared exactly, because a finished tween
 * must leave its end value and not a rounded neighbour.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/rotation.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

constexpr float kNear = 1e-4f;

/// Positions as close as float steps allow.
::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    // The bound is strict and measures straight-line distance, so small errors on several axes add
    // up against the one limit.
    if (glm::distance(actual, expected) < kNear) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

using ValueTweenTest = TweenTest;

TEST_F(ValueTweenTest, MoveReachesItsEndExactlyAtItsDurationAndEasesBetween) {
    engine::Transform& view = scene().CreateGameObject("View").transform();
    view.SetPosition({0, 0, 0});
    int completions = 0;
    const glm::vec3 aim{9, 18, -27};
    // With no ease set the share is 1 - (1 - t)^2: at t = 1/3 that is 1 - 4/9 = 5/9, and at t =
    // 2/3 it is 1 - 1/9 = 8/9.
    Move(tweens(), view, aim, 0.3f)->OnComplete([&] { ++completions; });

    // The default ease at a third of the time has gone 5/9 of the way.
    engine().Frame(0.1f);
    EXPECT_TRUE(Near(view.position(), aim * (5.0f / 9.0f)));
    engine().Frame(0.1f);
    EXPECT_TRUE(Near(view.position(), aim * (8.0f / 9.0f)));
    EXPECT_EQ(completions, 0);
    // Three float steps of 0.1 sum to a hair below 0.3; the move still ends in this frame.
    engine().Frame(0.1f);
    // Exact on purpose: the last step has to land on the end value itself, whatever the summed
    // frame times come to.
    EXPECT_EQ(view.position(), aim);
    EXPECT_EQ(completions, 1);

    // Moving the object after the end shows whether the tween still writes: a live one would pull
    // it back to the aim in the next three frames.
    view.SetPosition({1, 1, 1});
    Frames(3, 0.1f);
    EXPECT_EQ(view.position(), glm::vec3(1, 1, 1)) << "a finished tween lets go";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

struct EaseCase {
    const char* name;
    // Applied to a tween that has been made but not yet advanced; the default case leaves it
    // untouched.
    std::function<void(ValueTween<float>&)> setEase;
    // Passed to Frame as seconds, which works as a share because the tween lasts exactly 1 s.
    float share;
    float expected;
};

class EaseTest : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, ValueAtAShareOfTheDurationFollowsTheEase) {
    float value = 0;
    auto made = FloatTween(value, 100, 1.0f);
    GetParam().setEase(*made);
    engine().Frame(GetParam().share);
    EXPECT_NEAR(value, GetParam().expected, 1e-3f);
    // The total time now passes the duration, for example 0.5 + 1.0 = 1.5 s, and the value must
    // stop at 100 rather than run on past it.
    engine().Frame(1.0f);
    EXPECT_EQ(value, 100);
}

// Expected values are 100 times the eased share. OutQuad at 0.25 gives 1 - 0.75^2 = 0.4375,
// InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 * 0.25^2 = 0.875 at 0.75, and the custom
// curve gives 0.5^3 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(
        EaseCase{"Default", [](ValueTween<float>&) {}, 0.5f, 75},
        EaseCase{"Linear", [](ValueTween<float>& t) { t.SetEase(Ease::Linear); }, 0.5f, 50},
        EaseCase{"InQuad", [](ValueTween<float>& t) { t.SetEase(Ease::InQuad); }, 0.5f, 25},
        EaseCase{"OutQuad", [](ValueTween<float>& t) { t.SetEase(Ease::OutQuad); }, 0.25f, 43.75f},
        EaseCase{"InOutQuadFirstHalf", [](ValueTween<float>& t) { t.SetEase(Ease::InOutQuad); },
                 0.25f, 12.5f},
        EaseCase{"InOutQuadSecondHalf", [](ValueTween<float>& t) { t.SetEase(Ease::InOutQuad); },
                 0.75f, 87.5f},
        EaseCase{
            "Curve",
            [](ValueTween<float>& t) { t.SetEase(EaseCurve([](float x) { return x * x * x; })); },
            0.5f, 12.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueTweenTest, StartValueIsReadWhenTheDelayRunsOut) {
    float value = 0;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear).SetDelay(0.5f);

    engine().Frame(0.25f);
    EXPECT_EQ(value, 0) << "nothing moves during the delay";
    // Changed while the delay still runs: a start value read when the tween was made would be 0,
    // not 4.
    value = 4;
    engine().Frame(0.25f);
    // The delay ends exactly with this frame, so no play time is left over and the value is still
    // the start.
    EXPECT_EQ(value, 4);
    engine().Frame(0.5f);
    // Halfway from 4 to 10 is 7; starting from 0 it would have been 5.
    EXPECT_FLOAT_EQ(value, 7);
    engine().Frame(0.5f);
    EXPECT_EQ(value, 10);
}

TEST_F(ValueTweenTest, FromFixesTheStartValue) {
    float value = 3;
    FloatTween(value, 10, 1.0f)->SetEase(Ease::Linear).From(0);
    engine().Frame(0.5f);
    // Halfway from 0 to 10; starting from the variable's own 3 it would be 6.5.
    EXPECT_FLOAT_EQ(value, 5);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float time;
    float expected;
    // Loop ends passed by then, the final one included, so a finished run of three loops counts 3.
    int steps;
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, LoopsRestartOrPlayBackAndForth) {
    float value = 0;
    int steps = 0;
    int completions = 0;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear).SetLoops(3, GetParam().type);
    made->OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });

    // One frame may pass several loop ends; each is reported.
    engine().Frame(GetParam().time);
    EXPECT_NEAR(value, GetParam().expected, 1e-4f);
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(completions, GetParam().time >= 3 ? 1 : 0);
}

// At 1.25 s one loop has ended and a quarter of the second has played: Restart stands at 2.5,
// while Yoyo is on its way back at 10 - 2.5 = 7.5. Yoyo still ends at 10 because its third pass
// runs forward again. The 5 s case overshoots the 3 s total in a single frame and must still
// report three steps and one completion.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"RestartFirst", LoopType::Restart, 0.25f, 2.5f, 0},
                      LoopCase{"RestartSecond", LoopType::Restart, 1.25f, 2.5f, 1},
                      LoopCase{"RestartThird", LoopType::Restart, 2.75f, 7.5f, 2},
                      LoopCase{"RestartEnd", LoopType::Restart, 5.0f, 10, 3},
                      LoopCase{"YoyoSecondGoesBack", LoopType::Yoyo, 1.25f, 7.5f, 1},
                      LoopCase{"YoyoThirdGoesOn", LoopType::Yoyo, 2.25f, 2.5f, 2},
                      LoopCase{"YoyoEnd", LoopType::Yoyo, 3.0f, 10, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValueTweenTest, RotationTurnsAlongTheShorterArcAndEndsExactly) {
    engine::Transform& view = scene().CreateGameObject("View").transform();
    const glm::quat aim = engine::AngleAxis(90, {0, 1, 0});
    Rotate(tweens(), view, aim, 0.4f)->SetEase(Ease::Linear);

    engine().Frame(0.2f);
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(view.rotation(), engine::AngleAxis(45, {0, 1, 0}))), 1.0f, kNear);
    engine().Frame(0.2f);
    // The transform keeps its rotation normalised, so compare as turns.
    EXPECT_NEAR(std::abs(glm::dot(view.rotation(), aim)), 1.0f, 1e-6f);
}

TEST_F(ValueTweenTest, LocalYMoveLeavesTheOtherAxesFree) {
    engine::Transform& parent = scene().CreateGameObject("Tab").transform();
    engine::Transform& icon = scene().CreateGameObject("Icon", &parent).transform();
    parent.SetPosition({100, 0, 0});
    icon.SetLocalPosition({1, 0, 2});
    MoveLocalY(tweens(), icon, 8, 1.0f)->SetEase(Ease::Linear);

    engine().Frame(0.5f);
    // Another writer changes x and z halfway through; the tween must set y alone, or these values
    // would be lost by the end.
    icon.SetLocalPosition({5, icon.localPosition().y, 6});
    engine().Frame(0.5f);
    EXPECT_EQ(icon.localPosition(), glm::vec3(5, 8, 6));
    // The parent's offset of 100 on x shows that the tween's end value was taken as local, with
    // the world position following from it.
    EXPECT_TRUE(Near(icon.position(), {105, 8, 6}));
}

TEST_F(ValueTweenTest, ScaleAndColourReachTheirEnds) {
    engine::Transform& tab = scene().CreateGameObject("Tab").transform();
    Scale(tweens(), tab, glm::vec3(1.2f), 0.3f);
    glm::vec4 emit{1, 0.5f, 0, 1};
    tweens()
        .To<glm::vec4>([&] { return emit; }, [&](const glm::vec4& c) { emit = c; }, {0, 0, 0, 1},
                       0.3f)
        ->SetEase(Ease::Linear);

    engine().Frame(0.15f);
    // Half of the 0.3 s has passed, so each channel is halfway to 0: red 1 to 0.5 and green 0.5 to
    // 0.25.
    EXPECT_NEAR(emit.r, 0.5f, kNear);
    EXPECT_NEAR(emit.g, 0.25f, kNear);
    engine().Frame(0.15f);
    EXPECT_EQ(tab.localScale(), glm::vec3(1.2f));
    EXPECT_EQ(emit, glm::vec4(0, 0, 0, 1));
}

}  // namespace
}  // namespace tween::testing
