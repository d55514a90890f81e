/*
 * Drives tweens and sequences from outside while they run: killing, completing, pausing and
 * resuming them through a handle, an id or a target, and through handles that have outlived the
 * manager. Time moves only when a test runs frames, so the expected numbers follow from the frame
 * lengths. Results are read from the animated float and from calls, where the callbacks leave
 * their text in the order they ran. Where a linear ease is set, the value is the plain fraction of
 * the way: 0.5 s of a 1 s move from 0 to 10 gives 5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAre;

class ControlTest : public TweenTest {
protected:
    /// Moves `value` to 10 in 1 s, then calls "a", waits 1 s, calls "b"; completion "done".
    std::shared_ptr<Sequence> TwoStepSequence(float& value) {
        // The timeline is 2 s long: the move fills 0 to 1 s, "a" sits at 1 s, "b" at 2 s, and
        // "done" follows "b" because the sequence ends there.
        auto seq = tweens().CreateSequence();
        seq->Append(FloatTween(value, 10, 1.0f)->SetEase(Ease::Linear));
        seq->AppendCallback(Note("a")).AppendInterval(1.0f).AppendCallback(Note("b"));
        seq->OnComplete(Note("done"));
        return seq;
    }
};

TEST_F(ControlTest, KillByIdStopsTheSequenceAndItsCallbacks) {
    float value = 0;
    auto& copy = scene().CreateGameObject("Effect copy");
    TwoStepSequence(value)->SetId(TweenId(copy));
    float other = 0;
    TwoStepSequence(other)->SetId("other");

    // At 1.5 s both sequences have run "a" and neither has reached "b", so what follows belongs to
    // the one that is still alive.
    engine().Frame(1.5f);
    // Kill returns how many tweens it ended, so a second call with the same id has to find none.
    EXPECT_EQ(tweens().Kill(TweenId(copy)), 1u);
    EXPECT_EQ(tweens().Kill(TweenId(copy)), 0u) << "already gone";
    Frames(3, 1.0f);
    EXPECT_THAT(calls, ElementsAre("a", "a", "b", "done"));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(ControlTest, KillWithCompleteJumpsToTheEndAndRunsWhatIsLeftInOrder) {
    float value = 0;
    auto seq = TwoStepSequence(value);
    seq->SetId("reveal");
    engine().Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 5);

    // With true the kill first plays out the rest: the value goes to 10, then both callbacks and
    // the completion run, though only 0.5 s of 2 s had passed.
    EXPECT_EQ(tweens().Kill("reveal", true), 1u);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(calls, ElementsAre("a", "b", "done"));
    EXPECT_TRUE(seq->IsComplete());
    // Three more seconds would show a callback that runs a second time after the forced end.
    Frames(3, 1.0f);
    EXPECT_THAT(calls, ElementsAre("a", "b", "done"));
}

TEST_F(ControlTest, CompleteBeforeTheFirstFrameStillReadsTheStartValue) {
    float value = 4;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear).SetDelay(2.0f);
    // No frame has run, so the 2 s delay is still ahead; completing has to skip it along with the
    // move.
    made->Complete();
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(made->IsComplete());
}

TEST_F(ControlTest, CompletingAnEndlessLoopFinishesTheCurrentLoop) {
    float value = 0;
    int steps = 0;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Restart);
    made->OnStepComplete([&] { ++steps; }).OnComplete(Note("done"));
    // Two loops end within 2.5 s and the third is halfway, which gives 5 and two steps so far.
    engine().Frame(2.5f);
    EXPECT_FLOAT_EQ(value, 5);

    made->Kill(true);
    EXPECT_EQ(value, 10);
    // The third step comes from the loop that the kill finished; an endless tween has no last loop
    // to jump to.
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(ControlTest, ACallbackThatCompletesItsOwnSequenceRunsEveryStepOnce) {
    auto seq = tweens().CreateSequence();
    std::weak_ptr<Sequence> self = seq;
    seq->InsertCallback(0.5f, [&] {
        calls.push_back("a");
        // The pointer from lock() holds the sequence until Kill returns, while its own callback is
        // still running.
        self.lock()->Kill(true);
    });
    seq->InsertCallback(1.0f, Note("b"));
    seq->OnComplete(Note("done"));

    // Only "a" is due by 0.6 s. "b" and "done" run from inside it through the kill, and the outer
    // advance must not run them again.
    engine().Frame(0.6f);
    EXPECT_THAT(calls, ElementsAre("a", "b", "done"));
    Frames(2, 1.0f);
    EXPECT_THAT(calls, ElementsAre("a", "b", "done"));
}

TEST_F(ControlTest, KillTargetEndsOnlyThatTargetsTweens) {
    auto& first = scene().CreateGameObject("First");
    auto& second = scene().CreateGameObject("Second");
    float a = 0, b = 0;
    FloatTween(a, 10, 1.0f)->SetEase(Ease::Linear).SetTarget(first);
    FloatTween(b, 10, 1.0f)->SetEase(Ease::Linear).SetTarget(second);
    engine().Frame(0.5f);

    EXPECT_EQ(tweens().KillTarget(first), 1u);
    // At 0.75 s the second value has moved on to 7.5, while the killed one stays at the 5 it had
    // reached.
    engine().Frame(0.25f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 7.5f);
    EXPECT_EQ(tweens().KillTarget(second, true), 1u);
    EXPECT_EQ(b, 10);
}

TEST_F(ControlTest, PauseHoldsTheTweenWherePlayResumesIt) {
    float value = 0;
    auto made = FloatTween(value, 10, 1.0f);
    made->SetEase(Ease::Linear).OnComplete(Note("done"));
    engine().Frame(0.5f);
    made->Pause();
    // These 2 s are twice the tween's length, so a pause that let time build up would show as a
    // jump to 10.
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(made->IsPlaying());
    EXPECT_TRUE(made->IsActive());

    made->Play();
    // Play goes on from the 0.5 s already played: 0.75 s gives 7.5 and the next quarter ends it.
    engine().Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    engine().Frame(0.25f);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(ControlTest, APausedTweenThatNobodyCanReachIsDropped) {
    float value = 0;
    // The returned handle dies with this statement. Paused, without an id and without a handle,
    // the tween could not be resumed by anyone.
    FloatTween(value, 10, 1.0f)->Pause();
    auto kept = FloatTween(value, 10, 1.0f);
    kept->Pause();
    FloatTween(value, 10, 1.0f)->SetId("named").Pause();
    engine().Frame(0.1f);
    // The two left are the one held by kept and the one that can still be found by its id.
    EXPECT_EQ(tweens().activeCount(), 2u);
    EXPECT_EQ(tweens().Kill("named"), 1u);
}

TEST_F(ControlTest, HandlesOutliveTheManagerHarmlessly) {
    float value = 0;
    auto made = FloatTween(value, 10, 1.0f);
    engine().Frame(0.5f);
    // No ease is set here, so the value reached is remembered instead of being assumed to be 5.
    const float reached = value;
    DropManager();
    EXPECT_FALSE(made->IsActive());
    made->Play();
    // With a live manager this call or the kill below would move the value to 10.
    made->Complete();
    made->Kill(true);
    engine().Frame(1.0f);
    EXPECT_EQ(value, reached);
}

}  // namespace
}  // namespace tween::testing
