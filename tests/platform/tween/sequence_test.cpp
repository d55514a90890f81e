/*
 * Checks where the parts of a sequence land on its timeline and in which frame they run. Append
 * puts a part at the end, Join sets it beside the part appended last, and Insert takes a time of
 * its own; a callback takes up no time. The tests build such timelines, step the engine in small
 * or very large frames, and read the animated values or the texts left in calls. A large frame
 * must give the same order of events as many small ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenTest {
protected:
    /// Notes "<text>@<frame>" so tests see in which frame a callback ran.
    std::function<void()> NoteFrame(std::string text) {
        // The text is copied because the callback outlives this call, and the frame count is read
        // when the callback runs, not when it is made.
        return [this, text] {
            calls.push_back(text + "@" + std::to_string(engine().time().frameCount()));
        };
    }
};

TEST_F(SequenceTest, CallbacksRunAtTheirPlaceOnTheTimeline) {
    // Two waits, the hit, two more waits, the end of the step.
    auto attack = tweens().CreateSequence();
    // The hit lies at 0.4 + 0.4 = 0.8 s, which is frame 8 at 0.1 s a frame, and the end at 1.6 s
    // is frame 16.
    attack->AppendInterval(0.4f).AppendInterval(0.4f).AppendCallback(NoteFrame("damage"));
    attack->AppendInterval(0.4f).AppendInterval(0.4f).AppendCallback(NoteFrame("end"));
    attack->OnComplete(NoteFrame("complete"));
    EXPECT_FLOAT_EQ(attack->Duration(), 1.6f);

    // Sums of 0.1f and 0.4f can differ in their last digits, yet no callback may slip into the
    // next frame. The last four frames show that nothing runs twice.
    Frames(20, 0.1f);
    EXPECT_THAT(calls, ElementsAre("damage@8", "end@16", "complete@16"));
}

TEST_F(SequenceTest, SeveralCallbacksInOneFrameRunInTimelineOrder) {
    auto timeline = tweens().CreateSequence();
    timeline->InsertCallback(1.0f, Note("c"));
    // Time decides the order, not the order of the calls: "a" goes in after "c" but runs before
    // it. At equal times, as for "a" and "a2", the one added first runs first.
    timeline->InsertCallback(0.2f, Note("a"));
    timeline->InsertCallback(0.2f, Note("a2"));
    timeline->AppendInterval(0.5f);  // the timeline now lasts 1.5 s
    timeline->InsertCallback(0.6f, Note("b"));
    // Lands at 1.5 s, the end set by the interval; the insert at 0.6 s in between did not lengthen
    // the timeline.
    timeline->AppendCallback(Note("d"));
    timeline->OnComplete(Note("complete"));

    engine().Frame(0.1f);
    EXPECT_TRUE(calls.empty());
    engine().Frame(5.0f);
    EXPECT_THAT(calls, ElementsAre("a", "a2", "b", "c", "d", "complete"));
}

TEST_F(SequenceTest, JoinedTweensRunInParallelAndAppendWaitsForTheLongest) {
    float a = 0, b = 0, c = 0;
    auto seq = tweens().CreateSequence();
    seq->Append(FloatTween(a, 10, 1.0f)->SetEase(Ease::Linear));
    // b runs from 0 to 0.5 s beside a. The next append still starts at 1 s, where the longer a
    // ends.
    seq->Join(FloatTween(b, 10, 0.5f)->SetEase(Ease::Linear));
    seq->Append(FloatTween(c, 10, 1.0f)->SetEase(Ease::Linear));
    seq->Insert(0.5f, FloatTween(b, 0, 0.5f)->SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);

    engine().Frame(0.25f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 5.0f);
    EXPECT_EQ(c, 0);
    // At 0.75 s the first tween of b has ended at 10 and the second is halfway from there to 0.
    // Both happen in this frame, so the first must write its end before the second reads its
    // start.
    engine().Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_FLOAT_EQ(b, 5.0f) << "the inserted tween starts from where the first left b";
    EXPECT_EQ(c, 0);
    engine().Frame(0.75f);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 0);
    EXPECT_FLOAT_EQ(c, 5.0f);
    engine().Frame(0.5f);
    EXPECT_EQ(c, 10);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(SequenceTest, ALaterTweenStartsFromWhereTheEarlierOneLeftTheValue) {
    engine::Transform& view = scene().CreateGameObject("View").transform();
    const glm::vec3 home{0, 0, 0}, aim{4, 0, 8};
    auto run = tweens().CreateSequence();
    run->Append(Move(tweens(), view, aim, 0.4f)->SetEase(Ease::Linear));
    run->AppendCallback(Note("stop"));
    run->AppendInterval(0.8f);
    // Made while the view still stands at home. If the start were read now, the way back would run
    // from home to home.
    run->Append(Move(tweens(), view, home, 0.4f)->SetEase(Ease::Linear));
    run->AppendCallback(Note("stop"));

    Frames(4, 0.1f);
    EXPECT_EQ(view.position(), aim);
    EXPECT_THAT(calls, ElementsAre("stop"));
    // These frames lead to 1.2 s, the moment the way back begins, so the view has not left yet.
    Frames(8, 0.1f);
    EXPECT_EQ(view.position(), aim) << "standing in front of the target";
    // At 1.4 s half of the way back is done: half of (4, 0, 8) is (2, 0, 4).
    Frames(2, 0.1f);
    EXPECT_NEAR(view.position().x, 2, 1e-4f);
    EXPECT_NEAR(view.position().z, 4, 1e-4f);
    Frames(2, 0.1f);
    EXPECT_EQ(view.position(), home);
    EXPECT_THAT(calls, ElementsAre("stop", "stop"));
}

TEST_F(SequenceTest, EndlessYoyoPulsesForwardThenBackward) {
    // Glow 1 -> 0.5 in 0.5 s, hold, then the same backwards: one pulse lasts 3 s.
    float glow = 1;
    auto pulse = tweens().CreateSequence();
    // Joining an empty sequence places the tween at 0 s.
    pulse->Join(FloatTween(glow, 0.5f, 0.5f)->SetEase(Ease::Linear));
    pulse->AppendInterval(1.0f);
    pulse->SetLoops(Tween::kEndless, LoopType::Yoyo);

    // Steps of 0.25 s. The fade ends at 0.5 s, the hold lasts to 1.5 s and is played again
    // backwards to 2.5 s, then the glow rises to 1 at 3 s and the next pulse begins.
    const std::vector<float> expected{0.75f, 0.5f, 0.5f, 0.5f,  0.5f, 0.5f,  0.5f,
                                      0.5f,  0.5f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        engine().Frame(0.25f);
        EXPECT_NEAR(glow, expected[i], 1e-4f) << "at " << 0.25f * (i + 1) << " s";
    }
    EXPECT_TRUE(pulse->IsPlaying());
}

TEST_F(SequenceTest, RestartLoopsRunTheCallbacksOfEveryLoop) {
    float value = 0;
    auto seq = tweens().CreateSequence();
    seq->Append(FloatTween(value, 10, 1.0f)->SetEase(Ease::Linear));
    seq->AppendCallback(Note("loop end"));
    seq->SetLoops(3);
    seq->OnComplete(Note("complete"));

    engine().Frame(1.5f);
    EXPECT_FLOAT_EQ(value, 5) << "the second loop starts the value again";
    // This single frame passes the ends of loops two and three, and each must still run its
    // callback.
    engine().Frame(10.0f);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(calls, ElementsAre("loop end", "loop end", "loop end", "complete"));
}

/// Starts a wait-then-call sequence in its first Update, as a game system would.
class Starter : public engine::Component {
public:
    // Has to be set before the first frame, because Update uses it there.
    TweenManager* tweens = nullptr;
    std::vector<double> firedAt;

protected:
    void Update() override {
        // Without the flag each frame would start another sequence.
        if (started) {
            return;
        }
        started = true;
        // This handle ends with Update; the manager keeps the running sequence alive.
        auto seq = tweens->CreateSequence();
        seq->AppendInterval(0.8f).AppendCallback(
            [this] { firedAt.push_back(engine().time().time()); });
    }

private:
    bool started = false;
};

TEST_F(SequenceTest, ASequenceStartedDuringAFrameCountsFromThatFramesTime) {
    auto& starter = scene().CreateGameObject("System").AddComponent<Starter>();
    starter.tweens = &tweens();
    // Counted from 0.1 s the call is due at 0.9 s, in frame 9. Counting from 0 s would wrongly
    // fire it in frame 8.
    Frames(8, 0.1f);  // started in frame 1 at 0.1 s
    EXPECT_TRUE(starter.firedAt.empty());
    Frames(1, 0.1f);
    ASSERT_EQ(starter.firedAt.size(), 1u);
    EXPECT_NEAR(starter.firedAt[0], 0.9, 1e-6);
}

TEST_F(SequenceTest, AHoldTimerThatStartsARepeatTimerFromItsCallback) {
    // One second of hold, then ten repeats a second; 1.55 s of hold gives five.
    int repeats = 0;
    // Declared outside the callback so that the test can still kill the timer made in there.
    std::shared_ptr<Sequence> repeat;
    auto hold = tweens().CreateSequence();
    hold->AppendInterval(1.0f);
    hold->OnComplete([&] {
        repeat = tweens().CreateSequence();
        repeat->AppendInterval(0.1f);
        repeat->SetLoops(Tween::kEndless).OnStepComplete([&] { ++repeats; });
    });

    // The hold ends at 1 s, and repeats follow at 1.1, 1.2, 1.3, 1.4 and 1.5 s; the next would be
    // due at 1.6 s.
    Frames(31, 0.05f);
    EXPECT_EQ(repeats, 5);
    repeat->Kill();
    Frames(10, 0.05f);
    EXPECT_EQ(repeats, 5);
}

}  // namespace
}  // namespace tween::testing
