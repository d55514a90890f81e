/*
 * Plays small tween setups for a fixed number of equal frames and compares the full record of
 * values set and callbacks run with an expected list. A table row supplies the setup as a function
 * that receives the test itself, so its tweens and callbacks write through Traced and Mark into
 * the shared calls list. Every entry begins with the frame number. As the list is compared whole
 * and in order, a step that is missing, repeated or in the wrong frame fails the case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace tween::testing {
namespace {

using ::testing::ElementsAreArray;

// Declared ahead because TraceCase names the test class in its build function, while that class
// needs the complete TraceCase as its parameter.
class StepTraceTest;

/// One run of the tween machinery: what it builds, how many frames of what length it plays,
/// and every value set and callback run, frame by frame.
struct TraceCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Runs once before the first frame; it only sets things up and plays nothing itself.
    std::function<void(StepTraceTest&)> build;
    int frames;
    float dt;
    std::vector<std::string> expected;
};

class StepTraceTest : public TweenTest, public ::testing::WithParamInterface<TraceCase> {
public:
    // The cases build their scenes from outside the fixture.
    using TweenTest::engine;
    using TweenTest::scene;
    using TweenTest::tweens;

    /// Records "<frame> <text>".
    void Record(const std::string& text) {
        // The frame number is taken at the moment of the event, which is what ties an entry to its
        // frame.
        calls.push_back(std::to_string(engine().time().frameCount()) + " " + text);
    }
    std::function<void()> Mark(std::string text) {
        // Holds a pointer to the test, so the callback may only run while the test exists.
        return [this, text] { Record(text); };
    }

    /// A linear tween from 0 to `end` that records every value it sets as "<label>=<value>".
    /// `onSet` runs after the record (the game code a setter may run).
    std::shared_ptr<ValueTween<float>> Traced(std::string label, float end, float duration,
                                              std::function<void(float)> onSet = nullptr) {
        auto made =
            tweens().To<float>([] { return 0.0f; },
                               [this, label, onSet](const float& v) {
                                   char text[32];
                                   // %g prints 1.0 as "1" and rounds to six digits, so 1.6 reads
                                   // "1.6" in spite of float error. A label too long for the
                                   // buffer is cut off, not written past its end.
                                   std::snprintf(text, sizeof text, "%s=%g", label.c_str(), v);
                                   Record(text);
                                   // Calling an empty std::function would throw, and most cases
                                   // pass no onSet.
                                   if (onSet) {
                                       onSet(v);
                                   }
                               },
                               end, duration);
        made->SetEase(Ease::Linear);
        return made;
    }

    /// Handles the cases keep so their tweens stay reachable and can be acted on.
    std::vector<std::shared_ptr<Tween>> held;
};

TEST_P(StepTraceTest, ValuesAndCallbacksRunInTheirFrameAndOrder) {
    GetParam().build(*this);
    Frames(GetParam().frames, GetParam().dt);
    EXPECT_THAT(calls, ElementsAreArray(GetParam().expected));
}

// The rows only describe their setups; the functions in them run later, inside the test body, when
// the engine and manager exist.
std::vector<TraceCase> Cases() {
    return {
        {"TargetDestroyedMidTween",
         [](StepTraceTest& t) {
             auto& object = t.scene().CreateGameObject("Popup");
             auto made = t.Traced("v", 4, 1.0f, [&t, &object](float v) {
                 // With quarter steps the values 1, 2, 3 and 4 are exact in binary, so comparing
                 // floats with == is reliable here.
                 if (v == 2) {
                     // The target counts as gone from this call on: the update of the same frame,
                     // which would come right after the setter, no longer runs.
                     engine::Destroy(object);
                 }
             });
             made->SetTarget(object).OnUpdate(t.Mark("update")).OnComplete(t.Mark("done"));
         },
         4,
         0.25f,
         {"1 v=1", "1 update", "2 v=2"}},
        {"KilledInItsOwnUpdate",
         [](StepTraceTest& t) {
             auto made = t.Traced("v", 4, 1.0f);
             // A plain pointer, because a shared one kept in the tween's own callback would make
             // the tween own itself.
             Tween* self = made.get();
             // Shared: the tween runs a copy of its callback each time.
             auto updates = std::make_shared<int>(0);
             made->OnUpdate([&t, self, updates] {
                 t.Record("update");
                 // The second update falls in frame 2 at v=2. The kill there leaves the tween
                 // short of its end, so "done" is not run.
                 if (++*updates == 2) {
                     self->Kill();
                 }
             });
             made->OnComplete(t.Mark("done"));
             t.held.push_back(made);
         },
         4,
         0.25f,
         {"1 v=1", "1 update", "2 v=2", "2 update"}},
        {"CompletedInItsOwnUpdate",
         [](StepTraceTest& t) {
             auto made = t.Traced("v", 4, 1.0f);
             Tween* self = made.get();
             made->OnUpdate([&t, self] {
                 t.Record("update");
                 // Completing sets the end value and runs the update once more, from inside the
                 // first one. That inner update calls Complete again, which must neither recurse
                 // nor run "done" twice.
                 self->Complete();
             });
             made->OnComplete(t.Mark("done"));
             t.held.push_back(made);
         },
         3,
         0.25f,
         {"1 v=1", "1 update", "1 v=4", "1 update", "1 done"}},
        {"SequenceKilledByItsFirstTween",
         [](StepTraceTest& t) {
             auto seq = t.tweens().CreateSequence();
             Tween* outer = seq.get();
             seq->Append(*t.Traced("a", 2, 0.5f, [outer](float v) {
                 if (v == 2) {
                     // Happens in frame 2 while the sequence is partway through its children: b is
                     // due in the same frame after a, but must not be set any more.
                     outer->Kill();
                 }
             }));
             seq->Join(*t.Traced("b", 2, 0.5f));
             seq->AppendCallback(t.Mark("between"));
             seq->Append(*t.Traced("c", 2, 0.5f));
             seq->OnComplete(t.Mark("done"));
         },
         4,
         0.25f,
         {"1 a=1", "1 b=1", "2 a=2"}},
        {"NestedSequenceTargetGoesFromItsInnermostTween",
         [](StepTraceTest& t) {
             auto& object = t.scene().CreateGameObject("Line");
             auto inner = t.tweens().CreateSequence();
             inner->Append(*t.Traced("a", 2, 0.5f, [&object](float v) {
                 if (v == 1) {
                     // The target belongs to the outer sequence, two levels above this setter. Its
                     // loss must stop the inner one at once, so b is not set even in frame 1.
                     engine::Destroy(object);
                 }
             }));
             inner->Join(*t.Traced("b", 2, 0.5f));
             auto outer = t.tweens().CreateSequence();
             outer->Append(*inner).AppendCallback(t.Mark("after"));
             outer->SetTarget(object).OnUpdate(t.Mark("update")).OnComplete(t.Mark("done"));
         },
         4,
         0.25f,
         {"1 a=1"}},
        {"NestedSequencePlaysThrough",
         [](StepTraceTest& t) {
             auto inner = t.tweens().CreateSequence();
             inner->Append(*t.Traced("a", 2, 0.5f)).AppendCallback(t.Mark("inner"));
             inner->OnStepComplete(t.Mark("inner step"));
             auto outer = t.tweens().CreateSequence();
             // The inner sequence ends at 0.5 s, in frame 2, and b starts at that very moment;
             // hence its first value, 0, appears in the same frame. All is over at 1 s in frame 4,
             // and frame 5 adds nothing.
             outer->AppendCallback(t.Mark("start")).Append(*inner).Append(*t.Traced("b", 2, 0.5f));
             outer->OnComplete(t.Mark("done"));
         },
         5,
         0.25f,
         {"1 start", "1 a=1", "2 a=2", "2 inner", "2 inner step", "2 b=0", "3 b=1", "4 b=2",
          "4 done"}},
        {"YoyoLoops",
         [](StepTraceTest& t) {
             auto made = t.Traced("v", 2, 0.5f);
             // Frame 2 ends at 0.8 s: loop one reaches 2 at 0.5 s, and the remaining 0.3 s bring
             // loop two back down to 2 - 1.2 = 0.8. Frame 3 likewise shows the 0 at 1 s before it
             // climbs again.
             made->SetLoops(3, LoopType::Yoyo)
                 .OnStepComplete(t.Mark("step"))
                 .OnComplete(t.Mark("done"));
         },
         4,
         0.4f,
         {"1 v=1.6", "2 v=2", "2 step", "2 v=0.8", "3 v=0", "3 step", "3 v=0.8", "4 v=2", "4 step",
          "4 done"}},
        {"RestartLoopPassedWithinOneFrame",
         [](StepTraceTest& t) {
             auto made = t.Traced("v", 2, 0.5f);
             // The first frame runs 0.25 s past the loop's end. The end value and the step come
             // first, then the second loop's value of 1.
             made->SetLoops(2).OnStepComplete(t.Mark("step")).OnComplete(t.Mark("done"));
         },
         2,
         0.75f,
         {"1 v=2", "1 step", "1 v=1", "2 v=2", "2 step", "2 done"}},
        {"UnscaledWhileTheGameIsPaused",
         [](StepTraceTest& t) {
             // At scale 0 a scaled tween is still advanced, by no time at all, so it sets 0 in
             // each frame; the unscaled one moves by the full 0.25 s.
             t.engine().time().SetTimeScale(0);
             t.Traced("scaled", 2, 0.5f)->OnComplete(t.Mark("scaled done"));
             t.Traced("unscaled", 2, 0.5f)
                 ->SetTimeMode(TimeMode::Unscaled)
                 .OnComplete(t.Mark("unscaled done"));
         },
         2,
         0.25f,
         {"1 scaled=0", "1 unscaled=1", "2 scaled=0", "2 unscaled=2", "2 unscaled done"}},
    };
}

// The row's name replaces the running number in the test's name, so a failure says which case it
// was.
INSTANTIATE_TEST_SUITE_P(Paths, StepTraceTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tween::testing
