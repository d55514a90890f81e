/*
 * Drives Animator components through a small two-layer controller and checks what they report
 * afterwards: current and next states, parameter values, the record of recent calls, logged
 * warnings and the objects that states switch on and off. Time moves only through engine().Frame,
 * so each test chooses exactly how far a state or a fade has run. Several tests add an animator
 * without a controller to compare how it treats names nobody declared. The pose tests change the
 * object tree between frames and check that a held state still finds its target by path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Kind = AnimatorCall::Kind;

class AnimatorTest : public EngineTest {
protected:
    // Builds the controller before the animator that uses it. Upper names no default state and so
    // starts in the first one listed, Rest. The closing frame has zero length, so the tests begin
    // with every state's time still at 0.
    AnimatorTest() {
        controller_ = &engine().assets().Create<AnimatorController>("anim.unit");
        AnimatorLayerDefinition base;
        base.name = "Base";
        base.defaultState = "Idle";
        base.states = {
            {"Idle", 1, true, {}}, {"Locomotion", 1, true, {}}, {"Attack", 2, false, {}}};
        AnimatorLayerDefinition upper;
        upper.name = "Upper";
        upper.states = {{"Rest", 1, true, {}}, {"Wave", 0.5f, false, {}}};
        controller_->layers = {base, upper};
        controller_->floats = {{"Speed", 0.25f}};
        controller_->ints = {{"BinSeed", 0}};
        controller_->bools = {{"Open", true}};
        controller_->triggers = {"Hit"};
        animator_ = &scene().CreateGameObject("Model").AddComponent<Animator>();
        animator_->controller = controller_;
        engine().Frame(0);
    }

    Animator& animator() { return *animator_; }
    // While a fade runs this is still the state being left; the one being entered is read with
    // GetNextAnimatorStateInfo.
    std::string Current(int layer = 0) {
        return animator_->GetCurrentAnimatorStateInfo(layer).name;
    }
    // Measured in lengths of the state, not in seconds: 0.5 in Attack, which is 2 s long, is one
    // second in.
    float CurrentTime(int layer = 0) {
        return animator_->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    }
    /// Switches `objects` back on, runs a frame and tells which of them a held pose switched
    /// off again (none: nullptr).
    GameObject* SwitchedOff(const std::vector<GameObject*>& objects) {
        // Everything is switched on first, so an object found off after the frame was switched off
        // during that frame and not by an earlier call.
        for (GameObject* object : objects) {
            object->SetActive(true);
        }
        engine().Frame(0.1f);
        GameObject* off = nullptr;
        for (GameObject* object : objects) {
            if (!object->activeSelf()) {
                // Set already if an earlier object in the list was off as well, which would mean
                // that the pose reached two objects.
                EXPECT_EQ(off, nullptr) << "one object at most is switched";
                off = object;
            }
        }
        return off;
    }

    AnimatorController* controller_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStatesWithTheDeclaredParameterValues) {
    EXPECT_EQ(animator().layerCount(), 2);
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "Rest");
    EXPECT_FLOAT_EQ(animator().GetFloat("Speed"), 0.25f);
    EXPECT_TRUE(animator().GetBool("Open"));
    // A trigger is read through GetBool too, and it starts unset.
    EXPECT_FALSE(animator().GetBool("Hit"));
    EXPECT_TRUE(animator().HasState(0, "Attack"));
    EXPECT_FALSE(animator().HasState(1, "Attack"));
}

// The check a driver makes every frame answers as the state info's name does.
TEST_F(AnimatorTest, IsCurrentStateAgreesWithTheCurrentStatesName) {
    // This animator has no controller and plays on layer 1 only, which leaves layer 0 without a
    // state. With it the cases cover an idle layer, layers out of range (2 and -1), the empty name
    // and "Ope", a mere prefix of the playing state's name.
    auto& free = scene().CreateGameObject("Panel").AddComponent<Animator>();
    free.Play("Open", 1);
    struct Case {
        Animator* animator;
        int layer;
        const char* state;
    };
    const Case cases[] = {{animator_, 0, "Idle"}, {animator_, 0, "Rest"}, {animator_, 1, "Rest"},
                          {animator_, 2, "Idle"}, {animator_, 2, ""},     {animator_, -1, ""},
                          {&free, 0, ""},         {&free, 0, "Open"},     {&free, 1, "Open"},
                          {&free, 1, "Ope"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layer) + " " + c.state);
        EXPECT_EQ(c.animator->IsCurrentState(c.layer, c.state),
                  c.animator->GetCurrentAnimatorStateInfo(c.layer).IsName(c.state));
    }
    // The loop only proves that the two answers agree, which they would also do if both were
    // always false. These lines pin one true and one false answer.
    EXPECT_TRUE(animator().IsCurrentState(1, "Rest"));
    EXPECT_FALSE(free.IsCurrentState(1, "Ope"));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceOnTheFirstLayerThatHasTheState) {
    // No layer is given, so the layers are searched. Only Upper has Wave, and Base must be left as
    // it was.
    animator().Play("Wave");
    EXPECT_EQ(Current(1), "Wave");
    EXPECT_EQ(Current(0), "Idle");

    animator().Play("Attack", 0, 0.5f);
    EXPECT_EQ(Current(0), "Attack");
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.5f);
    // Time runs in units of the state's length (2 s): half a second is a quarter.
    engine().Frame(0.5f);
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.75f);
    // Without a time, a state already playing goes on; another state starts from 0.
    animator().Play("Attack", 0);
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.75f);
    // Layer 0 is at 0.75 in Attack here, so a time carried over to the new state would show.
    animator().Play("Locomotion");
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.0f);
}

TEST_F(AnimatorTest, CrossFadeSwitchesWhenItsTransitionHasRun) {
    // Half the length of Idle (1 s): a fade of 0.5 s, Attack starting a quarter in.
    animator().CrossFade("Attack", 0.5f, 0, 0.25f);
    EXPECT_TRUE(animator().IsInTransition(0));
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(animator().GetNextAnimatorStateInfo(0).name, "Attack");
    // The state being entered already reports its starting offset before any frame has run.
    EXPECT_FLOAT_EQ(animator().GetNextAnimatorStateInfo(0).normalizedTime, 0.25f);

    engine().Frame(0.25f);
    EXPECT_TRUE(animator().IsInTransition(0));
    engine().Frame(0.25f);
    EXPECT_FALSE(animator().IsInTransition(0));
    EXPECT_EQ(Current(0), "Attack");
    // Attack ran during the fade: 0.25 + 0.5 s / 2 s.
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.5f);
    // After the switch there is no next state, which shows as an empty name.
    EXPECT_EQ(animator().GetNextAnimatorStateInfo(0).name, "");
}

TEST_F(AnimatorTest, CrossFadeStartsPartWayIntoItsTransitionOrAtOnce) {
    // The fade lasts one length of Idle, 1 s, and begins at 0.75 of it, so 0.25 s are left. After
    // 0.2 s it is still running; the next 0.1 s completes it.
    animator().CrossFade("Attack", 1.0f, 0, Animator::kUnset, 0.75f);
    engine().Frame(0.2f);
    EXPECT_TRUE(animator().IsInTransition(0));
    engine().Frame(0.1f);
    EXPECT_EQ(Current(0), "Attack");

    // A duration of zero switches inside the call, with no frame needed.
    animator().CrossFade("Locomotion", 0);
    EXPECT_FALSE(animator().IsInTransition(0));
    EXPECT_EQ(Current(0), "Locomotion");
    EXPECT_FLOAT_EQ(CurrentTime(0), 0.0f);
}

TEST_F(AnimatorTest, EveryCallIsRecordedWithItsArguments) {
    // Empties the record, so that the indexes below count from the first call made here.
    animator().ClearCalls();
    animator().CrossFade("Attack", 0.1f, 0, 0, 0.5f);
    animator().SetFloat("Speed", 1);
    animator().SetInteger("BinSeed", 1);
    animator().SetBool("Open", false);
    animator().SetTrigger("Hit");
    // No layer has this state, yet the call is recorded. Its text shows the defaults: layer -1
    // when none is given and -inf for a time left unset.
    animator().Play("Nowhere");

    const std::vector<AnimatorCall> calls = animator().calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, Kind::CrossFade);
    EXPECT_EQ(calls[0].name, "Attack");
    EXPECT_EQ(calls[0].layer, 0);
    EXPECT_FLOAT_EQ(calls[0].transitionDuration, 0.1f);
    EXPECT_FLOAT_EQ(calls[0].normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(calls[0].transitionTime, 0.5f);
    EXPECT_EQ(calls[1].ToString(), "SetFloat(\"Speed\", 1)");
    EXPECT_EQ(calls[2].ToString(), "SetInteger(\"BinSeed\", 1)");
    EXPECT_EQ(calls[3].ToString(), "SetBool(\"Open\", 0)");
    EXPECT_EQ(calls[4].ToString(), "SetTrigger(\"Hit\")");
    EXPECT_EQ(calls[5].ToString(), "Play(\"Nowhere\", -1, -inf)");

    // Recording does not replace the effect: the values set above are readable at once, without a
    // frame.
    EXPECT_FLOAT_EQ(animator().GetFloat("Speed"), 1);
    EXPECT_EQ(animator().GetInteger("BinSeed"), 1);
    EXPECT_FALSE(animator().GetBool("Open"));
    EXPECT_TRUE(animator().GetBool("Hit"));
    // No frame has run since SetTrigger, so the trigger is still set until this call clears it.
    animator().ResetTrigger("Hit");
    EXPECT_FALSE(animator().GetBool("Hit"));
}

TEST_F(AnimatorTest, OnlyTheMostRecentCallsAreKeptOldestFirst) {
    animator().ClearCalls();
    // Three calls more than the record holds: values 0, 1 and 2 are pushed out, so entry i must
    // hold i + 3.
    const int made = static_cast<int>(RecentCalls<AnimatorCall>::capacity) + 3;
    for (int i = 0; i < made; ++i) {
        animator().SetFloat("Speed", static_cast<float>(i));
    }
    const std::vector<AnimatorCall> calls = animator().calls();
    ASSERT_EQ(calls.size(), RecentCalls<AnimatorCall>::capacity);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_FLOAT_EQ(calls[i].value, static_cast<float>(i + 3));
    }
}

TEST_F(AnimatorTest, MixedCallsKeepTheirArgumentsAcrossTheWrapAndAControllerChange) {
    // Mixes calls of different kinds, including ones the controller refuses: "Sped" does not
    // exist, "Speed" is no bool and no layer has "Nowhere". Refused calls take a place in the
    // record like the others.
    animator().ClearCalls();
    animator().SetFloat("Speed", 1);
    animator().Play("Attack", 0, 0.5f);
    animator().SetFloat("Sped", 2);
    animator().CrossFade("Locomotion", 0.25f, 0, 0.1f, 0.5f);
    animator().SetInteger("BinSeed", 3);
    animator().SetBool("Speed", true);
    animator().SetTrigger("Hit");
    animator().Play("Nowhere");
    animator().ResetTrigger("Hit");
    animator().SetFloat("Speed", 4);
    animator().SetBool("Open", false);
    // Eleven calls were made and the record keeps eight, so the first three are gone and the list
    // starts at the CrossFade.
    const std::vector<std::string> expected = {
        "CrossFade(\"Locomotion\", 0.25, 0, 0.1, 0.5)",
        "SetInteger(\"BinSeed\", 3)",
        "SetBool(\"Speed\", 1)",
        "SetTrigger(\"Hit\")",
        "Play(\"Nowhere\", -1, -inf)",
        "ResetTrigger(\"Hit\")",
        "SetFloat(\"Speed\", 4)",
        "SetBool(\"Open\", 0)",
    };
    // Reads the record afresh on each use, so the same calls can be compared before and after the
    // controller is replaced.
    const auto texts = [this] {
        std::vector<std::string> made;
        for (const AnimatorCall& call : animator().calls()) {
            made.push_back(call.ToString());
        }
        return made;
    };
    EXPECT_EQ(texts(), expected);

    // The animator takes the new controller's parameters in place of the old ones; the calls
    // already made still name what they named.
    auto& other = engine().assets().Create<AnimatorController>("anim.other");
    other.floats = {{"Height", 0}};
    animator().controller = &other;
    // No frame runs between the assignment and this check, so the animator has to notice the new
    // controller when it is asked.
    EXPECT_FALSE(animator().HasParameter("Speed"));
    EXPECT_EQ(texts(), expected);
    animator().SetFloat("Height", 2);
    EXPECT_EQ(animator().calls().back().ToString(), "SetFloat(\"Height\", 2)");
    // The one new call pushed out the oldest, the CrossFade, so the former second entry is now in
    // front.
    EXPECT_EQ(animator().calls().front().ToString(), expected[1]);
}

TEST_F(AnimatorTest, ManyParametersKeepTheirOwnNamesAndValues) {
    auto& free = scene().CreateGameObject("Panel").AddComponent<Animator>();
    // Names alike in length and first letters, past the first few parameters.
    const std::vector<std::string> names = {"A",     "B",        "Speed",        "Speeds",
                                            "Speee", "Walking1", "Walking1Fast", "Walking1Slow"};
    // Each parameter gets its own index as its value, so a lookup that confused two similar names
    // would return the wrong number.
    for (std::size_t i = 0; i < names.size(); ++i) {
        free.SetFloat(names[i], static_cast<float>(i));
    }
    free.SetInteger("Count", 7);
    free.SetBool("Flag", true);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FLOAT_EQ(free.GetFloat(names[i]), static_cast<float>(i)) << names[i];
    }
    EXPECT_EQ(free.GetInteger("Count"), 7);
    EXPECT_TRUE(free.GetBool("Flag"));
    const std::vector<AnimatorCall> calls = free.calls();
    ASSERT_EQ(calls.size(), RecentCalls<AnimatorCall>::capacity);
    // Ten calls were made and eight are kept. The first two are gone, so entry 4 is the call for
    // names[6].
    EXPECT_EQ(calls[4].ToString(), "SetFloat(\"Walking1Fast\", 6)");
    EXPECT_EQ(calls[5].ToString(), "SetFloat(\"Walking1Slow\", 7)");
    EXPECT_EQ(calls[6].ToString(), "SetInteger(\"Count\", 7)");
    EXPECT_EQ(calls[7].ToString(), "SetBool(\"Flag\", 1)");
}

// A handle keeps the index it found only for the controller it found it in: the same calls
// through handles read, change, record and warn exactly as by name, across controllers that
// hold the parameter elsewhere or not at all, without a controller, and with one handle moved
// between two animators.
TEST_F(AnimatorTest, HandlesActAsTheirNamesAcrossControllerChanges) {
    auto& moved = engine().assets().Create<AnimatorController>("anim.moved");
    // Speed is at index 2 here but at index 0 in the fixture's controller. A handle that reused
    // its old index would reach Aim instead.
    moved.floats = {{"Aim", 0.5f}, {"Height", 0}, {"Speed", 3}};
    moved.ints = {{"BinSeed", 9}};
    auto& lacking = engine().assets().Create<AnimatorController>("anim.lacking");
    // Speed exists here as a bool, and BinSeed and Hit do not exist, so this controller brings out
    // both the wrong-type and the missing-parameter warnings.
    lacking.bools = {{"Speed", true}};
    // The first controller comes back at the end, after one without the parameters and a stretch
    // with no controller at all, so handles must also find their way back.
    AnimatorController* const controllers[] = {controller_, &moved, &lacking, nullptr, controller_};

    // What one run of the script observed. The two runs are compared as text, in order.
    struct Run {
        std::vector<std::string> seen;
        std::vector<std::string> warnings;
    };
    // Runs one fixed script either through handles or by name, and returns what could be seen of
    // it. Both modes make the same calls in the same order; otherwise the comparison below would
    // mean nothing.
    const auto drive = [&](bool byHandle) {
        // Cleared per run, so the warnings collected at the end belong to this run alone.
        engine().log().Clear();
        // Fresh animators for each run, so that no values or calls carry over. All are on objects
        // named "Model" because warnings quote that name and must match between the runs.
        Animator* pair[] = {&scene().CreateGameObject("Model").AddComponent<Animator>(),
                            &scene().CreateGameObject("Model").AddComponent<Animator>()};
        // Made once per run and outside the loops, so each handle passes through every controller
        // and alternates between the two animators.
        AnimatorParameter speed("Speed");
        AnimatorParameter seed("BinSeed");
        AnimatorParameter hit("Hit");
        Run run;
        int step = 0;
        for (AnimatorController* controller : controllers) {
            for (Animator* animator : pair) {
                animator->controller = controller;
                // The second pass meets the same animator and controller again, where a handle may
                // use the index it found in the first.
                for (int repeat = 0; repeat < 2; ++repeat) {
                    // Grows by one each pass, from 1 to 20 (5 controllers, 2 animators, 2 passes),
                    // so a value left over from an earlier pass cannot be mistaken for the current
                    // one.
                    const float value = static_cast<float>(++step);
                    if (byHandle) {
                        animator->SetFloat(speed, value);
                        animator->SetInteger(seed, step);
                        animator->SetBool(speed, true);
                        animator->SetTrigger(hit);
                        // Read before the trigger is reset below, so the last figure shows whether
                        // SetTrigger took effect.
                        run.seen.push_back(std::to_string(animator->GetFloat(speed)) + " " +
                                           std::to_string(animator->GetInteger(seed)) + " " +
                                           std::to_string(animator->GetBool(hit)));
                        animator->ResetTrigger(hit);
                    } else {
                        animator->SetFloat("Speed", value);
                        animator->SetInteger("BinSeed", step);
                        animator->SetBool("Speed", true);
                        animator->SetTrigger("Hit");
                        run.seen.push_back(std::to_string(animator->GetFloat("Speed")) + " " +
                                           std::to_string(animator->GetInteger("BinSeed")) + " " +
                                           std::to_string(animator->GetBool("Hit")));
                        animator->ResetTrigger("Hit");
                    }
                    // Read by name in both modes: whatever was changed through a handle must be
                    // visible to the name as well.
                    run.seen.push_back(std::to_string(animator->GetBool("Speed")) + " " +
                                       std::to_string(animator->GetBool("Hit")));
                }
                for (const AnimatorCall& call : animator->calls()) {
                    run.seen.push_back(call.ToString());
                }
            }
        }
        // Taken after the last controller, so the list covers the whole script, in the order the
        // warnings were logged.
        run.warnings = engine().log().Lines(LogType::Warning);
        return run;
    };
    const Run byName = drive(false);
    const Run byHandle = drive(true);
    EXPECT_EQ(byHandle.seen, byName.seen);
    EXPECT_EQ(byHandle.warnings, byName.warnings);
    // The script does reach values set, missing parameters and parameters of another type.
    EXPECT_THAT(byName.seen, ::testing::Contains("1.000000 1 1"));
    // These warnings come from "anim.lacking", which has no BinSeed and holds Speed as a bool.
    EXPECT_THAT(byName.warnings,
                ::testing::Contains("Animator on Model: SetInteger: no parameter \"BinSeed\""));
    EXPECT_THAT(
        byName.warnings,
        ::testing::Contains("Animator on Model: SetFloat: the parameter \"Speed\" is of another "
                            "type"));
}

TEST_F(AnimatorTest, NamesTheControllerLacksAreWarnedAboutAndChangeNothing) {
    // Naming a layer limits the search to it: Attack exists on layer 0, but asking layer 1 for it
    // fails, with a different warning than a search through all layers gives.
    animator().Play("Attack", 1);
    animator().Play("Dance");
    animator().SetFloat("Sped", 1);
    animator().SetBool("Speed", true);
    EXPECT_EQ(Current(0), "Idle");
    EXPECT_EQ(Current(1), "Rest");
    EXPECT_FLOAT_EQ(animator().GetFloat("Speed"), 0.25f);
    // The refused SetFloat has not created the parameter, unlike on an animator without a
    // controller.
    EXPECT_FALSE(animator().HasParameter("Sped"));
    // ElementsAre matches the full list in order, so an additional or repeated warning fails the
    // test too.
    EXPECT_THAT(
        engine().log().Lines(LogType::Warning),
        ElementsAre("Animator on Model: Play: layer 1 has no state \"Attack\"",
                    "Animator on Model: Play: no layer has the state \"Dance\"",
                    "Animator on Model: SetFloat: no parameter \"Sped\"",
                    "Animator on Model: SetBool: the parameter \"Speed\" is of another type"));
    // All four calls were refused, and all four are on record.
    EXPECT_EQ(animator().calls().size(), 4u);
}

TEST_F(AnimatorTest, WithoutAControllerAnyStateAndParameterIsTaken) {
    auto& free = scene().CreateGameObject("Panel").AddComponent<Animator>();
    free.Play("Open");
    // Layer 2 has no state to fade from, so Wave is current at once even though a duration is
    // given and no frame runs.
    free.CrossFade("Wave", 0.5f, 2);
    free.SetFloat("Speed", 2);
    EXPECT_EQ(free.GetCurrentAnimatorStateInfo(0).name, "Open");
    EXPECT_EQ(free.GetCurrentAnimatorStateInfo(2).name, "Wave");
    // Using layer 2 makes the count 3: layers 0 and 1 are counted even if nothing was played on
    // them, as is the case for layer 1.
    EXPECT_EQ(free.layerCount(), 3);
    EXPECT_FLOAT_EQ(free.GetFloat("Speed"), 2);
    EXPECT_EQ(engine().log().Count(LogType::Warning), 0u);
}

TEST_F(AnimatorTest, AStateCanSwitchObjectsBelowTheAnimatorOnAndOff) {
    // An activation holds a time in state lengths, a path below the animator's object, and the
    // switch to apply. Close turns the box off at its very end; Open turns it on at its start.
    AnimatorStateDefinition close{"Close", 0.5f, false, {{1.0f, "Root/Box", false}}};
    AnimatorStateDefinition open{"Open", 0.5f, false, {{0.0f, "Root/Box", true}}};
    controller_->layers[0].states.push_back(close);
    controller_->layers[0].states.push_back(open);
    GameObject& root = scene().CreateGameObject("Root", &animator().transform());
    GameObject& box = scene().CreateGameObject("Box", &root.transform());

    // Close is 0.5 s long: after 0.25 s its time is 0.5, short of the activation at 1. The next
    // 0.25 s reaches it.
    animator().Play("Close");
    engine().Frame(0.25f);
    EXPECT_TRUE(box.activeSelf());
    engine().Frame(0.25f);
    EXPECT_FALSE(box.activeSelf());

    // An activation at time 0 applies within Play itself, before any frame.
    animator().Play("Open");
    EXPECT_TRUE(box.activeSelf());
    // Played at its end, the state's last pose applies at once.
    animator().Play("Close", 0, 1);
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(AnimatorTest, AHeldPoseFollowsItsPathAsObjectsAreRenamedAddedReorderedAndMoved) {
    controller_->layers[0].states.push_back({"Close", 0.5f, false, {{1.0f, "Root/Box", false}}});
    GameObject& root = scene().CreateGameObject("Root", &animator().transform());
    GameObject& first = scene().CreateGameObject("Box", &root.transform());
    // Played at time 1, the state stays at its end, so its activation is applied again in each
    // later frame. The tests rely on this to see which object the path leads to.
    animator().Play("Close", 0, 1);
    ASSERT_FALSE(first.activeSelf());
    // Each change is followed by a frame that tells which object the held pose switched off.
    EXPECT_EQ(SwitchedOff({&first}), &first) << "the pose holds every frame";
    first.SetName("Crate");
    EXPECT_EQ(SwitchedOff({&first}), nullptr) << "renamed away from the path";
    first.SetName("Box");
    EXPECT_EQ(SwitchedOff({&first}), &first) << "renamed back onto it";
    GameObject& second = scene().CreateGameObject("Box", &root.transform());
    EXPECT_EQ(SwitchedOff({&first, &second}), &first) << "the first of two namesakes";
    second.transform().SetSiblingIndex(0);
    EXPECT_EQ(SwitchedOff({&first, &second}), &second) << "namesakes reordered";
    // Now directly below the animator, its path is "Box" and no longer "Root/Box".
    second.transform().SetParent(&animator().transform());
    EXPECT_EQ(SwitchedOff({&first, &second}), &first) << "the namesake moved off the path";
    // The object is gone once the frame has run, so the reference `first` is not used again.
    Destroy(first);
    engine().Frame(0);
    GameObject& third = scene().CreateGameObject("Box", &root.transform());
    EXPECT_EQ(SwitchedOff({&second, &third}), &third) << "a new object where a destroyed one was";
    // Root itself is the target now. SwitchedOff reads activeSelf, an object's own switch, so
    // `third`, which sits below Root, does not count as switched off.
    controller_->layers[0].states.back().activations[0].path = "Root";
    EXPECT_EQ(SwitchedOff({&root, &second, &third}), &root) << "the clip's path edited in place";
}

TEST_F(AnimatorTest, AHeldPoseFollowsChangesToEveryObjectOnItsPath) {
    controller_->layers[0].states.push_back(
        {"Close", 0.5f, false, {{1.0f, "Root/Middle/Box", false}}});
    GameObject& root = scene().CreateGameObject("Root", &animator().transform());
    GameObject& middle = scene().CreateGameObject("Middle", &root.transform());
    GameObject& box = scene().CreateGameObject("Box", &middle.transform());
    animator().Play("Close", 0, 1);
    ASSERT_FALSE(box.activeSelf());

    EXPECT_EQ(SwitchedOff({&box}), &box);
    // A change unrelated to the path's objects leaves what it finds.
    scene().CreateGameObject("Box", &animator().transform());
    box.AddComponent<Animator>();
    EXPECT_EQ(SwitchedOff({&box}), &box);
    // Renaming either ancestor breaks the path although the box itself is untouched, so noticing
    // changes to the target alone would not be enough.
    for (GameObject* above : {&root, &middle}) {
        // Copied before the rename, since it is needed afterwards to put the old name back.
        const std::string name = above->name();
        above->SetName("Elsewhere");
        EXPECT_EQ(SwitchedOff({&box}), nullptr) << name << " renamed away from the path";
        above->SetName(name);
        EXPECT_EQ(SwitchedOff({&box}), &box) << name << " renamed back onto it";
    }
    // A namesake of the middle object with a box of its own, put first, then moved away.
    GameObject& otherMiddle = scene().CreateGameObject("Middle", &root.transform());
    GameObject& otherBox = scene().CreateGameObject("Box", &otherMiddle.transform());
    EXPECT_EQ(SwitchedOff({&box, &otherBox}), &box) << "the first of two namesakes";
    // Neither box moves here; the order of their parents decides which one the path reaches.
    otherMiddle.transform().SetSiblingIndex(0);
    EXPECT_EQ(SwitchedOff({&box, &otherBox}), &otherBox) << "namesakes reordered above the box";
    otherMiddle.transform().SetParent(&animator().transform());
    EXPECT_EQ(SwitchedOff({&box, &otherBox}), &box) << "the namesake moved off the path";
    // The middle object goes with the box below it; a new one takes its place.
    Destroy(middle);
    engine().Frame(0);
    // The other box is not picked up as a substitute: its parent was moved below the animator, so
    // its path is "Middle/Box". `box` went with its parent and must not be passed here any more.
    EXPECT_EQ(SwitchedOff({&otherBox}), nullptr) << "the middle object destroyed";
    GameObject& newMiddle = scene().CreateGameObject("Middle", &root.transform());
    GameObject& newBox = scene().CreateGameObject("Box", &newMiddle.transform());
    EXPECT_EQ(SwitchedOff({&otherBox, &newBox}), &newBox) << "a new middle object with a box";
    // Takes the new middle object and its box along, which leaves only the other box to look at.
    Destroy(root);
    engine().Frame(0);
    EXPECT_EQ(SwitchedOff({&otherBox}), nullptr) << "the top of the path destroyed";
}

TEST_F(AnimatorTest, ControllerFromAnAssetFile) {
    WriteFile("panel.json", R"({"type": "AnimatorController", "id": "anim.panel", "fields": {
        "layers": [{"name": "Base", "states": [{"name": "Open", "length": 0.3},
            {"name": "Close", "length": 0.3, "activations": [{"time": 1, "active": false}]}]}],
        "bools": {"RightBottom": false}, "triggers": ["Pop"]}})");
    engine().assets().LoadFolder(assetsFolder());
    const auto& panel = engine().assets().Get<AnimatorController>("anim.panel");

    ASSERT_EQ(panel.layers.size(), 1u);
    ASSERT_EQ(panel.layers[0].states.size(), 2u);
    EXPECT_FLOAT_EQ(panel.layers[0].states[1].length, 0.3f);
    ASSERT_EQ(panel.layers[0].states[1].activations.size(), 1u);
    // The file gives no path for this activation, and it reads as an empty one.
    EXPECT_EQ(panel.layers[0].states[1].activations[0].path, "");
    // Get returns a plain reference; only the `const auto&` above made it const, so the cast
    // removes nothing but that.
    animator().controller = const_cast<AnimatorController*>(&panel);
    EXPECT_EQ(Current(0), "Open");
    // Bools and triggers from the file both count as parameters, and Speed, which belonged to the
    // fixture's controller, is gone.
    EXPECT_TRUE(animator().HasParameter("RightBottom"));
    EXPECT_TRUE(animator().HasParameter("Pop"));
    EXPECT_FALSE(animator().HasParameter("Speed"));
}

}  // namespace
}  // namespace engine::testing
