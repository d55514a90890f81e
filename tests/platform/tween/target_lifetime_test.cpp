/*
 * Checks that tweens and sequences bound to a scene object leave it alone once it is destroyed.
 * engine::Destroy only asks for the removal, and the object goes at the end of the frame, so for a
 * while it still exists although nothing may be written to it or called for it any more. Some
 * tests count writes inside the object and read the count while it is alive; others count in a
 * local variable, because there the tween's own callback destroys the target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tween/transform_tweens.hpp"
#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAre;

/// A value on a scene object that counts how often tweens read and write it.
class Glow : public engine::Component {
public:
    float value = 0;
    int reads = 0;
    int writes = 0;
};

class TargetLifetimeTest : public TweenTest {
protected:
    /// A linear tween of `glow`'s value to 10 over 1 s, bound to the component. The getter and
    /// setter reach it through a raw pointer, so a touch after deletion would be a use after
    /// free that the sanitizer reports.
    std::shared_ptr<ValueTween<float>> GlowTween(Glow& glow) {
        Glow* target = &glow;
        auto made = tweens().To<float>(
            [target] {
                ++target->reads;
                return target->value;
            },
            [target](const float& v) {
                ++target->writes;
                target->value = v;
            },
            10, 1.0f);
        // Bound to the component, not to the object that owns it, so destroying the object has to
        // end the tween through its component.
        made->SetEase(Ease::Linear).SetTarget(glow);
        return made;
    }
};

TEST_F(TargetLifetimeTest, ATweenOnADestroyedTargetStopsWithoutTouchingIt) {
    auto& object = scene().CreateGameObject("Popup");
    Glow& glow = object.AddComponent<Glow>();
    auto made = GlowTween(glow);
    made->OnComplete(Note("done"));
    engine().Frame(0.5f);
    // One frame makes one write. The checks below build on this count, so the test stops here if
    // it is wrong.
    ASSERT_EQ(glow.writes, 1);

    engine::Destroy(object);
    EXPECT_EQ(glow.writes, 1) << "destroy is only asked for";
    // The tween must end in this frame's advance, before the object is removed. From here on glow
    // refers to a deleted component, which is why its count was read above.
    engine().Frame(0.25f);  // the object goes at the end of this frame
    EXPECT_FALSE(made->IsActive());
    Frames(4, 0.25f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TargetLifetimeTest, APausedTweenWaitsWithItsTargetAndEndsWhenTheTargetGoes) {
    auto& object = scene().CreateGameObject("Menu item");
    Glow& glow = object.AddComponent<Glow>();
    auto made = GlowTween(glow);
    made->OnComplete(Note("done"));
    engine().Frame(0.25f);
    made->Pause();
    // A full second passes, enough to finish the tween if the pause did not hold it.
    Frames(4, 0.25f);
    EXPECT_TRUE(made->IsActive());
    EXPECT_EQ(glow.writes, 1) << "a paused tween does not move";
    EXPECT_EQ(tweens().activeCount(), 1u);

    engine::Destroy(object);
    EXPECT_TRUE(made->IsActive()) << "it ends at the next advance";
    engine().Frame(0.25f);
    EXPECT_FALSE(made->IsActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
    // The glow is gone with its object: a touch would be a use after free the sanitizer reports.
    made->Play();
    Frames(4, 0.25f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TargetLifetimeTest, AMoveWaitingInItsDelayNeverReadsADestroyedTransform) {
    auto& object = scene().CreateGameObject("View");
    // The start position is read only when the delay is over at 1 s, and the view is destroyed at
    // 0.5 s.
    Move(tweens(), object.transform(), {1, 2, 3}, 0.5f)->SetDelay(1.0f);
    engine().Frame(0.5f);
    engine::Destroy(object);
    // Three more seconds go well past the delay and the move, so a tween that was still waiting
    // would reach the read.
    Frames(6, 0.5f);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TargetLifetimeTest, ADeadTweenInsideASequenceIsSkippedAndTheTimelineGoesOn) {
    auto& victim = scene().CreateGameObject("Victim");
    Glow& glow = victim.AddComponent<Glow>();
    auto seq = tweens().CreateSequence();
    // The glow tween would fill 0.5 to 1.5 s, with "end" right behind it.
    seq->AppendInterval(0.5f).Append(*GlowTween(glow)).AppendCallback(Note("end"));

    // Asked for before any frame, so the component is gone by the time the timeline reaches its
    // tween.
    engine::Destroy(victim);
    // These 2 s cover the whole timeline, whether or not the dead tween still takes up its second.
    Frames(8, 0.25f);
    EXPECT_THAT(calls, ElementsAre("end"));
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TargetLifetimeTest, ASequenceBoundToATargetEndsWithIt) {
    auto& line = scene().CreateGameObject("Fill line");
    auto seq = tweens().CreateSequence();
    seq->AppendInterval(0.5f).AppendCallback(Note("step")).AppendInterval(0.5f);
    seq->AppendCallback(Note("step")).SetTarget(line).OnComplete(Note("done"));

    // Reaches the first step at 0.5 s but not the second at 1 s, which the loss of the target must
    // then prevent.
    engine().Frame(0.6f);
    engine::Destroy(line);
    Frames(4, 0.5f);
    EXPECT_THAT(calls, ElementsAre("step"));
    EXPECT_EQ(tweens().KillTarget(line, true), 0u);
}

TEST_F(TargetLifetimeTest, KillWithCompleteOnADestroyedTargetDoesNotTouchIt) {
    auto& object = scene().CreateGameObject("Popup");
    Glow& glow = object.AddComponent<Glow>();
    auto made = GlowTween(glow);
    made->SetId("glow").OnComplete(Note("done"));
    engine().Frame(0.5f);
    engine::Destroy(object);
    // No frame has run since Destroy, so the tween is still found and counted. Its jump to the end
    // is left out, though: there is no second write and no completion.
    EXPECT_EQ(tweens().Kill("glow", true), 1u);
    EXPECT_EQ(glow.writes, 1);
    EXPECT_TRUE(calls.empty());
}

// The target goes at the end of the frame, so these count writes outside it.
TEST_F(TargetLifetimeTest, ATweenWhoseOwnCallbackDestroysItsTargetStopsThere) {
    auto& object = scene().CreateGameObject("Popup");
    int writes = 0;
    // The setter writes to a local variable, so a write after the target is gone can still be
    // counted.
    auto looping =
        tweens().To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1, 1.0f);
    looping->SetTarget(object).SetLoops(3).OnUpdate(Note("update")).OnComplete(Note("done"));
    looping->OnStepComplete([&] {
        calls.push_back("step");
        engine::Destroy(object);
    });
    // Gives one write and one update in the middle of the first loop; the record is cleared so
    // that only later calls count.
    engine().Frame(0.5f);
    ASSERT_EQ(writes, 1);
    calls.clear();

    // From 0.5 to 1.5 s: the loop's end at 1 s is written and its step destroys the target, so the
    // half second of loop two is not shown and no update follows.
    engine().Frame(1.0f);  // passes the end of the first loop
    EXPECT_EQ(writes, 2) << "the end of the loop is shown, then nothing more";
    EXPECT_THAT(calls, ElementsAre("step"));
    engine().Frame(1.0f);
    EXPECT_FALSE(looping->IsActive());
    EXPECT_THAT(calls, ElementsAre("step"));
}

TEST_F(TargetLifetimeTest, ATweenWhoseLastStepDestroysItsTargetDoesNotCallItsCompletion) {
    auto& object = scene().CreateGameObject("Popup");
    auto made = tweens().To<float>([] { return 0.0f; }, [](const float&) {}, 1, 1.0f);
    made->SetTarget(object).OnComplete(Note("done"));
    made->OnStepComplete([&] {
        calls.push_back("step");
        engine::Destroy(object);
    });
    // Passes the end in one frame. The step callback comes before the completion, so destroying
    // the target in it is early enough to hold "done" back.
    engine().Frame(2.0f);
    EXPECT_THAT(calls, ElementsAre("step"));
}

TEST_F(TargetLifetimeTest, ASequenceWhoseCallbackDestroysItsTargetRunsNothingAfter) {
    auto& line = scene().CreateGameObject("Fill line");
    int writes = 0;
    // Starts beside the callbacks at 0.5 s, so any write would have to come after the target was
    // destroyed.
    auto fill = tweens().To<float>([] { return 0.0f; }, [&](const float&) { ++writes; }, 1, 1.0f);
    auto seq = tweens().CreateSequence();
    seq->AppendInterval(0.5f)
        .AppendCallback([&] {
            calls.push_back("hit");
            engine::Destroy(line);
        })
        .AppendCallback(Note("after"))
        .Join(*fill);
    seq->SetTarget(line).OnUpdate(Note("update")).OnComplete(Note("done"));

    // The whole timeline falls due in this one frame, so the sequence has to check its target
    // between steps and not just once a frame.
    engine().Frame(2.0f);
    EXPECT_THAT(calls, ElementsAre("hit"));
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace tween::testing
