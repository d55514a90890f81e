#include <gtest/gtest.h>

#include "platform/engine/animator.hpp"
#include "platform/engine/animator_controller.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/animator_bool_states.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

class AnimatorBoolStatesTest : public UiTest {};

TEST_F(AnimatorBoolStatesTest, APanelIsHeldOpenByItsParameterAndClosesWhenItDrops) {
    auto& controller = engine().assets().Create<engine::AnimatorController>("anim.panel");
    engine::AnimatorLayerDefinition base;
    base.name = "Base";
    base.defaultState = "Hidden";
    for (const char* state : {"Hidden", "Open", "Close"}) {
        engine::AnimatorStateDefinition definition;
        definition.name = state;
        definition.length = 0.2f;
        base.states.push_back(definition);
    }
    // The clip hides the panel's body, a child, so the animator keeps running.
    base.states[2].activations.push_back({1, "Body", false});
    base.states[1].activations.push_back({0, "Body", true});
    controller.layers.push_back(base);
    controller.bools["IsOpen"] = false;

    engine::GameObject& panel = scene().CreateGameObject("Panel");
    engine::GameObject& body = scene().CreateGameObject("Body", &panel.transform());
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.controller = &controller;
    auto& states = panel.AddComponent<AnimatorBoolStates>();
    states.rules = {{"IsOpen", true, "Open"}, {"IsOpen", false, "Close"}};

    const auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0).name; };
    Frame();
    Frame();
    EXPECT_EQ(state(), "Close");
    animator.SetBool("IsOpen", true);
    Frame();
    Frame();
    EXPECT_EQ(state(), "Open");
    EXPECT_TRUE(body.activeSelf());
    animator.Play("Close");  // something else plays: the parameter brings it back
    Frame();
    Frame();
    EXPECT_EQ(state(), "Open");
    animator.SetBool("IsOpen", false);
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    EXPECT_EQ(state(), "Close");
    EXPECT_FALSE(body.activeSelf());
}

// With no animator set, the one on the object is found again once its components change: one
// added later is driven, one destroyed is no longer read and the next one takes over.
TEST_F(AnimatorBoolStatesTest, WithoutAnAnimatorSetItDrivesWhicheverTheObjectHoldsNow) {
    engine::GameObject& panel = scene().CreateGameObject("Panel");
    auto& states = panel.AddComponent<AnimatorBoolStates>();
    states.rules = {{"IsOpen", true, "Open"}, {"IsOpen", false, "Close"}};
    Frame();  // nothing to drive yet

    auto& first = panel.AddComponent<engine::Animator>();
    Frame();
    EXPECT_EQ(first.GetCurrentAnimatorStateInfo(0).name, "Close");

    auto& second = panel.AddComponent<engine::Animator>();
    second.SetBool("IsOpen", true);
    engine::Destroy(first);
    Frame();
    Frame();
    EXPECT_EQ(second.GetCurrentAnimatorStateInfo(0).name, "Open");
}

// Rules changed between frames are read as they now stand: a parameter renamed in place (same
// length), rules replaced by fewer or more, the same name on another rule, and a rule that
// names the parameter of the rule before it or no longer does.
TEST_F(AnimatorBoolStatesTest, RulesChangedBetweenFramesAreFollowed) {
    engine::GameObject& panel = scene().CreateGameObject("Panel");
    auto& animator = panel.AddComponent<engine::Animator>();
    animator.SetBool("IsOpen", true);
    animator.SetBool("IsShut", false);
    animator.SetBool("Flag", true);
    auto& states = panel.AddComponent<AnimatorBoolStates>();
    using Rule = AnimatorBoolStates::Rule;
    struct Step {
        std::vector<Rule> rules;
        // Instead of new rules: rule 0's parameter renamed in place.
        const char* rename;
        const char* expected;
    };
    const Step steps[] = {
        {{{"IsOpen", true, "Open"}, {"Flag", true, "Close"}}, nullptr, "Open"},
        {{}, "IsShut", "Close"},
        {{}, "IsOpen", "Open"},
        {{{"IsShut", true, "Shut"}}, nullptr, "Open"},
        {{{"IsShut", true, "Shut"}, {"Flag", true, "Flagged"}, {"IsOpen", true, "Open"}},
         nullptr,
         "Flagged"},
        {{{"Flag", false, "Down"}, {"IsOpen", true, "Again"}}, nullptr, "Again"},
        {{{"IsShut", true, "Shut"}, {"IsShut", false, "Closed"}}, nullptr, "Closed"},
        {{{"IsOpen", false, "Shut"}, {"IsShut", false, "Down"}}, nullptr, "Down"},
        {{{"IsOpen", true, "Open"}, {"IsOpen", true, "Twice"}}, nullptr, "Open"},
        {{}, "IsShut", "Twice"},
    };
    for (const Step& step : steps) {
        if (step.rename != nullptr) {
            states.rules[0].parameter = step.rename;
        } else {
            states.rules = step.rules;
        }
        Frame();
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, step.expected) << step.expected;
    }
}

}  // namespace
}  // namespace ui::testing
