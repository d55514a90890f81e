/*
 * Drives the engine frame by frame with chosen lengths and checks what depends on its clock:
 * scaled and unscaled time, delayed calls, and waits counted in frames. Callbacks record the frame
 * number they run in, so the expected lists give both the order and the frame. Delayed calls
 * follow scaled time, while waits resume after the update phase of the frame they are due in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using TimeTest = EngineTest;

TEST_F(TimeTest, ScaledAndUnscaledClocksAndFrameCount) {
    engine().Frame(0.5f);
    // At scale 0 the next frame adds its 0.25 to the unscaled clock only, giving 0.75 against 0.5,
    // yet it still counts as a frame.
    engine().time().SetTimeScale(0.0f);
    engine().Frame(0.25f);
    const Time& time = engine().time();
    EXPECT_DOUBLE_EQ(time.time(), 0.5);
    EXPECT_DOUBLE_EQ(time.unscaledTime(), 0.75);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(time.frameCount(), 2);
    EXPECT_THROW(engine().time().SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(engine().Frame(-0.1f), std::invalid_argument);
    EXPECT_EQ(time.frameCount(), 2) << "a refused frame does not count";
}

TEST_F(TimeTest, DelayedCallFiresOnTheFirstFrameAtOrPastItsTime) {
    std::vector<int> fired;
    engine().delayedCalls().After(0.25f, [&] { fired.push_back(engine().time().frameCount()); });
    // The minus sign tells this call from the one above: -2 means it ran in frame 2. It was added
    // second but is due first, so the list also shows that due time decides the order.
    engine().delayedCalls().After(0.2f, [&] { fired.push_back(-engine().time().frameCount()); });
    engine().Frame(0.1f);  // 0.1
    engine().Frame(0.1f);  // 0.2: the 0.2 call is due exactly now
    engine().Frame(0.1f);  // 0.3: past 0.25
    engine().Frame(0.1f);
    EXPECT_THAT(fired, ElementsAre(-2, 3));
}

TEST_F(TimeTest, DelayedCallsFollowScaledTimeAndCanBeCancelled) {
    int runs = 0;
    engine().time().SetTimeScale(0.5f);
    engine().delayedCalls().After(1.0f, [&] { ++runs; });
    // Due at 0.1, this would fire in the first frame, which brings scaled time to 0.5; a failed
    // cancel would show as 100. The other call waits for the second frame, when scaled time
    // reaches 1.0.
    const auto cancelled = engine().delayedCalls().After(0.1f, [&] { runs += 100; });
    engine().delayedCalls().Cancel(cancelled);
    engine().Frame(1.0f);
    EXPECT_EQ(runs, 0);
    engine().Frame(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeTest, CallScheduledWithNoDelayFromACallRunsInTheNextFrame) {
    std::vector<int> frames;
    // The call captures its own variable by reference to schedule itself again, so the variable
    // has to outlive the frames below. Were a zero delay served within the same frame, the list
    // would read 1, 1, 1.
    std::function<void()> again = [&] {
        frames.push_back(engine().time().frameCount());
        if (frames.size() < 3) {
            engine().delayedCalls().After(0, again);
        }
    };
    engine().delayedCalls().After(0, again);
    for (int i = 0; i < 4; ++i) {
        engine().Frame(0.1f);
    }
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

/// Writes "update" into the journal and, in its first update, asks for each kind of wait.
class Waiter : public Component {
protected:
    void Update() override {
        Journal().push_back("update " + std::to_string(engine().time().frameCount()));
        // Without this guard every update would queue three more waits and the journal would no
        // longer show which frame asked.
        if (asked_) {
            return;
        }
        asked_ = true;
        Waits& waits = engine().waits();
        // The callbacks use this component, so it is passed as owner too: a wait is dropped when
        // its owner is destroyed.
        waits.EndOfFrame([this] { Note("end of frame"); }, this);
        waits.NextFrame([this] { Note("next frame"); }, this);
        waits.Frames(
            2, [this] { Note("two frames"); }, this);
    }

private:
    void Note(const std::string& what) {
        Journal().push_back(what + " " + std::to_string(engine().time().frameCount()));
    }
    bool asked_ = false;
};

// All three waits are asked for in frame 1, so they resume in frames 1, 2 and 3, each time behind
// the AfterUpdate hook.
TEST_F(TimeTest, WaitsResumeAfterTheUpdatePhaseOfTheirFrame) {
    scene().CreateGameObject("Waiter").AddComponent<Waiter>();
    engine().hooks().Add(FramePoint::AfterUpdate, [] { Journal().push_back("after update"); });
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("update 1", "after update", "end of frame 1",  //
                                       "update 2", "after update", "next frame 2",    //
                                       "update 3", "after update", "two frames 3"));
}

TEST_F(TimeTest, EndOfFrameAskedBetweenFramesOrWhileResumingWaitsForTheNextFrame) {
    std::vector<int> frames;
    engine().waits().EndOfFrame([&] {
        frames.push_back(engine().time().frameCount());
        // Asked while frame 1 is resuming its waits, this one must not join that same round, or a
        // callback that keeps asking would never let the frame end.
        engine().waits().EndOfFrame([&] { frames.push_back(engine().time().frameCount()); });
    });
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_THAT(frames, ElementsAre(1, 2));
    EXPECT_THROW(engine().waits().Frames(0, [] {}), std::invalid_argument);
}

TEST_F(TimeTest, WaitOfADestroyedOwnerIsDropped) {
    GameObject& object = scene().CreateGameObject("A");
    bool resumed = false;
    engine().waits().Frames(
        2, [&] { resumed = true; }, &object);
    Destroy(object);
    // Two frames use up the wait's full count, so it had its chance to resume; the pending count
    // then shows it was removed and not merely skipped.
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(engine().waits().pendingCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
