/*
 * Checks what happens when a life-cycle callback changes the very things the engine is working
 * through: the hierarchy, the destroy callbacks, the list of scenes or the object's active state.
 * The tests put the change inside an OnDestroy, OnDisable, OnEnable or destroy callback and set it
 * off with Destroy and a Frame, or directly with SetActive. The log shows whether a call was
 * refused, and the scene's lists or the Journal show that everything else was left whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using LifecycleReentryTest = EngineTest;

/// Runs a given action from its OnDestroy.
class OnDestroyAction : public Component {
public:
    std::function<void()> action;

protected:
    // An empty action is allowed and does nothing; calling an empty std::function would throw.
    void OnDestroy() override {
        if (action) {
            action();
        }
    }
};

// While an object's subtree is being finished, its shape is fixed: what its OnDestroy calls
// would move into or out of it is refused (and logged), so nothing that stays points at what
// goes, and nothing that goes is left behind.
TEST_F(LifecycleReentryTest, AnOnDestroyCannotMoveObjectsIntoOrOutOfTheSubtreeThatGoes) {
    struct Case {
        const char* name;
        // Gets the object being destroyed, its child, and an object outside that subtree which
        // must come through unchanged.
        std::function<void(GameObject& dying, GameObject& child, GameObject& survivor)> action;
    };
    const std::vector<Case> cases = {
        {"moves its child out",
         [](GameObject&, GameObject& child, GameObject& survivor) {
             child.transform().SetParent(&survivor.transform());
         }},
        {"moves its child to the root",
         [](GameObject&, GameObject& child, GameObject&) { child.transform().SetParent(nullptr); }},
        {"takes in a survivor",
         [](GameObject& dying, GameObject&, GameObject& survivor) {
             survivor.transform().SetParent(&dying.transform());
         }},
        {"makes a child under itself",
         [](GameObject& dying, GameObject&, GameObject&) {
             dying.scene().CreateGameObject("Late", &dying.transform());
         }},
        {"copies a survivor under itself",
         [](GameObject& dying, GameObject&, GameObject& survivor) {
             Instantiate(survivor, dying.transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& dying = scene().CreateGameObject("Dying");
        GameObject& child = scene().CreateGameObject("Child", &dying.transform());
        GameObject& survivor = scene().CreateGameObject("Survivor");
        // Gives the survivor something to update in the frame after the destroy, and a component
        // to copy in the last case.
        survivor.AddComponent<Probe>();
        // Captures by reference, which holds because the action runs in a Frame of this same
        // round, while the case and its objects are still in scope.
        dying.AddComponent<OnDestroyAction>().action = [&] { c.action(dying, child, survivor); };
        engine().Frame(0.1f);
        // Cleared after the first frame, so the count below is of the refused call alone.
        engine().log().Clear();

        Destroy(dying);
        engine().Frame(0.1f);
        EXPECT_EQ(engine().log().Count(LogType::Exception), 1u);
        // Neither Child nor anything the action tried to make may remain, in the list of all
        // objects or in that of the roots.
        EXPECT_THAT(scene().objects(), ElementsAre(&survivor));
        EXPECT_THAT(scene().rootObjects(), ElementsAre(&survivor));
        EXPECT_EQ(survivor.transform().childCount(), 0);
        EXPECT_EQ(survivor.transform().parent(), nullptr);
        engine().Frame(0.1f);  // the survivor still updates, its hierarchy read whole

        // Empties the scene for the next case, whose checks expect its own survivor to be the only
        // object left.
        Destroy(survivor);
        engine().Frame(0.1f);
        EXPECT_TRUE(scene().objects().empty());
    }
}

TEST_F(LifecycleReentryTest, ADestroyCallbackMayAddAnotherThatRunsToo) {
    GameObject& object = scene().CreateGameObject("A");
    std::vector<std::string> calls;
    // The running callback uses its captures again after adding the others, so it must outlive a
    // move of the list that holds it.
    object.AddDestroyCallback([&] {
        calls.push_back("first");
        // Enough of them to move the list's storage.
        for (int i = 0; i < 8; ++i) {
            object.AddDestroyCallback([&calls] { calls.push_back("added"); });
        }
        calls.push_back("first done");
    });
    Destroy(object);
    engine().Frame(0.1f);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "first");
    EXPECT_EQ(calls[1], "first done");
    // Two lines from the first callback and one from each of the eight added: all ran in the same
    // frame.
    EXPECT_EQ(calls.size(), 10u);
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleReentryTest, AnOnDestroyMayMakeScenesWhileTheFrameFinishesItsDestroys) {
    // A scene behind the first, so the walk over the scenes still has one to reach after the list
    // has moved.
    engine().CreateScene("Second");
    GameObject& object = scene().CreateGameObject("A");
    object.AddComponent<OnDestroyAction>().action = [&] {
        // Enough of them to move the engine's list of scenes.
        for (int i = 0; i < 8; ++i) {
            Scene& made = engine().CreateScene("Made" + std::to_string(i));
            // Destroyed while the frame is already finishing its destroys. No further frame is run
            // before the check, so these must be gone by the end of this one.
            Destroy(made.CreateGameObject("Gone"));
        }
    };
    Destroy(object);
    engine().Frame(0.1f);
    EXPECT_EQ(engine().log().Count(LogType::Exception), 0u);
    // The fixture's scene, Second and the eight made in the callback.
    EXPECT_EQ(engine().scenes().size(), 10u);
    for (const Scene* made : engine().scenes()) {
        EXPECT_TRUE(made->objects().empty()) << made->name();
    }
}

// The mirror of an Awake that switches its object off again: an OnDisable that switches it
// back on leaves the object's other components enabled, and updating.
TEST_F(LifecycleReentryTest, AnOnDisableThatSwitchesItsObjectBackOnKeepsTheOthersEnabled) {
    class KeepOn : public Component {
    protected:
        void OnDisable() override {
            Journal().push_back("KeepOn:OnDisable");
            gameObject().SetActive(true);
        }
    };
    GameObject& object = scene().CreateGameObject("A");
    // Added before the Probe, so its OnDisable runs first and the object is on again before the
    // Probe's turn.
    object.AddComponent<KeepOn>();
    Probe& probe = object.AddComponent<Probe>();
    engine().Frame(0.1f);
    Journal().clear();

    object.SetActive(false);
    EXPECT_TRUE(object.activeInHierarchy());
    // The Probe notes neither an OnDisable nor an OnEnable: it was never switched off, so it is
    // not switched on again either.
    EXPECT_THAT(Journal(), ElementsAre("KeepOn:OnDisable"));
    const int updates = probe.updates;
    engine().Frame(0.1f);
    EXPECT_EQ(probe.updates, updates + 1);
}

TEST_F(LifecycleReentryTest, AnOnEnableThatSwitchesItsObjectOffLeavesTheOthersAsleep) {
    class SwitchOffOnce : public Component {
    protected:
        void OnEnable() override {
            // Only the first OnEnable switches the object off, so the second SetActive(true) below
            // can succeed.
            if (!done_) {
                done_ = true;
                gameObject().SetActive(false);
            }
        }

    private:
        bool done_ = false;
    };
    GameObject& object = scene().CreateGameObject("A");
    // Switched off before the components are added, so that they wake together in SetActive rather
    // than one by one in AddComponent.
    object.SetActive(false);
    object.AddComponent<SwitchOffOnce>();
    object.AddComponent<Probe>();

    object.SetActive(true);
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_THAT(Journal(), ::testing::IsEmpty()) << "nothing wakes on an object that is off";
    object.SetActive(true);
    // The Probe's Awake was put off, not lost: it comes with the first switch-on that lasts.
    EXPECT_THAT(Journal(), ElementsAre("A:Awake", "A:OnEnable"));
}

}  // namespace
}  // namespace engine::testing
