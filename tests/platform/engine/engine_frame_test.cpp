/*
 * Drives an engine frame by frame and checks what runs inside a frame, in which order, and what
 * happens when a step misbehaves. Hooks, delayed calls, posted calls and components write into the
 * shared journal together with the frame count they saw, so one list shows both order and timing.
 * Callbacks are registered first, then Frame is called, then the journal or the log is compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Appends the frame count current at the time of the call, so a step that runs before the count
// advances shows a lower number than the rest.
void Note(Engine& engine, const std::string& what) {
    Journal().push_back(what + " " + std::to_string(engine.time().frameCount()));
}

/// In its first Update asks for an end-of-frame wait and destroys itself.
class OneShot : public Component {
protected:
    void Start() override { Note(engine(), "start"); }
    void Update() override {
        Note(engine(), "update");
        engine().waits().EndOfFrame([this] { Note(engine(), "end of frame"); });
        // Destruction waits until after the end-of-frame callbacks, so the callback above can
        // still use this object when it runs.
        Destroy(gameObject());
    }
    void OnDestroy() override { Note(engine(), "destroy"); }
};

using EngineFrameTest = EngineTest;

// Registration order differs from the expected order on purpose: input is added third yet runs
// first, while the count is still 0. Everything after it sees 1.
TEST_F(EngineFrameTest, FrameRunsItsStepsInTheFixedOrder) {
    Engine& e = engine();
    e.hooks().Add(FramePoint::AdvanceTweens, [&] { Note(e, "tweens"); });
    e.hooks().Add(FramePoint::AfterUpdate, [&] { Note(e, "after update"); });
    e.hooks().Add(FramePoint::DeliverInput, [&] { Note(e, "input"); });
    e.delayedCalls().After(0, [&] { Note(e, "delayed"); });
    // The join guarantees the call is queued before the frame starts; it is then run by Frame.
    std::thread([&] { e.dispatcher().Post([&] { Note(e, "dispatched"); }); }).join();
    scene().CreateGameObject("OneShot").AddComponent<OneShot>();

    e.Frame(0.1f);
    EXPECT_THAT(Journal(),
                ElementsAre("input 0", "delayed 1", "dispatched 1", "start 1", "update 1",
                            "after update 1", "tweens 1", "end of frame 1", "destroy 1"));
}

TEST_F(EngineFrameTest, FrameCannotBeRunFromInsideAFrame) {
    struct Nested : Component {
        void Update() override { engine().Frame(0.1f); }
    };
    scene().CreateGameObject("Nested").AddComponent<Nested>();
    engine().Frame(0.1f);
    // The nested call ends as a logged exception and leaves the count alone, so the outer frame
    // still counts once.
    EXPECT_EQ(engine().time().frameCount(), 1);
    EXPECT_EQ(engine().log().Lines(LogType::Exception),
              std::vector<std::string>{"Engine::Frame was called from inside a frame"});
    engine().Frame(0.1f);
    EXPECT_EQ(engine().time().frameCount(), 2);
}

TEST_F(EngineFrameTest, RemovedHookNoLongerRunsAndAFailingHookIsLogged) {
    int runs = 0;
    const auto hook = engine().hooks().Add(FramePoint::AfterUpdate, [&] { ++runs; });
    engine().hooks().Add(FramePoint::AfterUpdate, [] { throw std::runtime_error("tick failed"); });
    engine().Frame(0.1f);
    engine().hooks().Remove(hook);
    engine().Frame(0.1f);
    EXPECT_EQ(runs, 1);
    // The failing hook stays registered and throws in both frames, hence two entries.
    EXPECT_EQ(engine().log().Count(LogType::Exception), 2u);
}

// Hooks that change the hooks while they run: one removed (itself, or one still to come) runs
// no more from then on, one added runs from the next frame on, and one added and removed in
// the same frame never runs.
TEST_F(EngineFrameTest, HooksChangedByARunningHookTakeEffectAsTheyAreMade) {
    FrameHooks& hooks = engine().hooks();
    FrameHooks::Handle self = 0;
    FrameHooks::Handle later = 0;
    FrameHooks::Handle fleeting = 0;
    const auto note = [&](const char* what) { return [&, what] { Note(engine(), what); }; };
    self = hooks.Add(FramePoint::AfterUpdate, [&] {
        Note(engine(), "self");
        hooks.Remove(self);
        hooks.Remove(later);
        hooks.Add(FramePoint::AfterUpdate, note("added"));
        fleeting = hooks.Add(FramePoint::AfterUpdate, note("fleeting"));
        hooks.Remove(fleeting);
    });
    later = hooks.Add(FramePoint::AfterUpdate, note("later"));
    hooks.Add(FramePoint::AfterUpdate, note("kept"));
    engine().Frame(0.1f);
    engine().Frame(0.1f);
    EXPECT_THAT(Journal(), ElementsAre("self 1", "kept 1", "kept 2", "added 2"));
}

}  // namespace
}  // namespace engine::testing
