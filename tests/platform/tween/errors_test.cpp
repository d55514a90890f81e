/*
 * Checks how tweens deal with failures of two kinds. An exception thrown by a callback or setter
 * during a frame goes to the engine's log, and the other tweens keep running. Misuse while
 * building throws to the caller at once: std::invalid_argument for a bad time or an empty
 * callback, std::logic_error for a call that does not fit the tween's state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAre;
using ErrorsTest = TweenTest;

TEST_F(ErrorsTest, AThrowingCallbackIsLoggedAndTheTimelineGoesOn) {
    auto seq = tweens().CreateSequence();
    seq->AppendCallback([] { throw std::runtime_error("callback broke"); });
    seq->AppendInterval(0.5f).AppendCallback(Note("after"));
    float other = 0;
    FloatTween(other, 10, 0.5f);

    // One frame covers both the throw at 0 s and "after" at 0.5 s, so the exception must not cut
    // short the rest of that same advance.
    engine().Frame(1.0f);
    EXPECT_TRUE(engine().log().Contains("callback broke"));
    EXPECT_THAT(calls, ElementsAre("after"));
    EXPECT_EQ(other, 10);
}

TEST_F(ErrorsTest, ATweenWhoseSetterThrowsEndsAndTheOthersGoOn) {
    int attempts = 0;
    tweens().To<float>([] { return 0.0f; },
                       [&](const float&) {
                           // Counted before the throw, so every try is seen even though none
                           // succeeds.
                           ++attempts;
                           throw std::runtime_error("setter broke");
                       },
                       1, 1.0f);
    float other = 0;
    FloatTween(other, 10, 1.0f);
    // Four frames would give several tries and log entries if the failed tween stayed in play; one
    // of each shows that it ended at the first.
    Frames(4, 0.5f);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(engine().log().Count(engine::LogType::Exception), 1u);
    EXPECT_EQ(other, 10);
}

TEST_F(ErrorsTest, BadTimesAreRefused) {
    float value = 0;
    // NaN compares false with everything, so a check for negative times alone would let it
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(FloatTween(value, 1, -1.0f), std::invalid_argument);
    EXPECT_THROW(FloatTween(value, 1, std::numeric_limits<float>::infinity()),
                 std::invalid_argument);
    EXPECT_THROW(FloatTween(value, 1, 1.0f)->SetDelay(nan), std::invalid_argument);
    auto seq = tweens().CreateSequence();
    EXPECT_THROW(seq->AppendInterval(-0.1f), std::invalid_argument);
    EXPECT_THROW(seq->InsertCallback(nan, [] {}), std::invalid_argument);
    // An empty callback is refused when it is added, not when its time comes.
    EXPECT_THROW(seq->AppendCallback(nullptr), std::invalid_argument);
}

TEST_F(ErrorsTest, ATweenJoinsOneSequenceBeforeItStarts) {
    float value = 0;
    auto running = FloatTween(value, 1, 1.0f);
    auto endless = FloatTween(value, 1, 1.0f);
    endless->SetLoops(Tween::kEndless);
    auto fresh = FloatTween(value, 1, 1.0f);
    auto first = tweens().CreateSequence();
    auto second = tweens().CreateSequence();
    // Only fresh joins a sequence before the frame below; running and endless are left to the
    // manager, which starts them in that frame.
    first->Append(*fresh);
    engine().Frame(0.1f);

    EXPECT_THROW(second->Append(*running), std::logic_error) << "already started";
    EXPECT_THROW(second->Append(*endless), std::logic_error);
    EXPECT_THROW(second->Append(*fresh), std::logic_error) << "already in a sequence";
    EXPECT_THROW(first->AppendInterval(1), std::logic_error) << "the sequence has started";
    EXPECT_THROW(running->SetLoops(2), std::logic_error);
    auto outer = tweens().CreateSequence();
    auto inner = tweens().CreateSequence();
    outer->Append(*inner);
    // outer already holds inner, so the reverse append would make each one contain the other.
    EXPECT_THROW(inner->Append(*outer), std::logic_error) << "a cycle";
}

TEST_F(ErrorsTest, NestedTweensIgnoreTheirOwnControls) {
    float value = 0;
    auto inner = FloatTween(value, 10, 1.0f);
    inner->SetEase(Ease::Linear);
    auto seq = tweens().CreateSequence();
    seq->Append(*inner);
    // Once appended, inner is driven by seq, so neither this kill nor the pause may stop it: after
    // 0.5 s it still stands at 5.
    inner->Kill();
    inner->Pause();
    engine().Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // The one counted is seq; its child is not counted separately.
    EXPECT_EQ(tweens().activeCount(), 1u);
}

}  // namespace
}  // namespace tween::testing
