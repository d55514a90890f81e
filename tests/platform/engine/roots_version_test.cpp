// The roots version moves on at every change to which roots the scenes hold other than a root
// being made, and to their names.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine_fixture.hpp"
#include "platform/engine/scene.hpp"

namespace engine::testing {

namespace {

using RootsVersionTest = EngineTest;

// Builds Canvas over Panel over Button, with World as a second root, then applies the changes one
// after another to this same tree and compares the version around each.
TEST_F(RootsVersionTest, MovesOnWhenARootComesOtherwiseThanMadeIsRenamedOrGoes) {
    GameObject& canvas = scene().CreateGameObject("Canvas");
    GameObject& panel = scene().CreateGameObject("Panel", &canvas.transform());
    GameObject& button = scene().CreateGameObject("Button", &panel.transform());
    GameObject& world = scene().CreateGameObject("World");
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moved;
    };
    // The order matters, since each case starts from what the earlier ones left. Button passes
    // under World, out to the roots and then below Canvas, so it is under neither World nor Panel
    // when those are destroyed.
    const Case cases[] = {
        {"a root made", [&] { scene().CreateGameObject("Guest"); }, false},
        {"a child made", [&] { scene().CreateGameObject("Label", &panel.transform()); }, false},
        {"a copy made below the panel", [&] { engine().Instantiate(button, &panel.transform()); },
         false},
        {"a child renamed", [&] { button.SetName("Ok"); }, false},
        {"a child hidden", [&] { button.SetActive(false); }, false},
        {"a root hidden", [&] { world.SetActive(false); }, false},
        {"a child moved to another parent",
         [&] { button.transform().SetParent(&world.transform()); }, false},
        {"a child moved out to the roots", [&] { button.transform().SetParent(nullptr); }, true},
        {"a root moved below another", [&] { button.transform().SetParent(&canvas.transform()); },
         false},
        {"a root renamed", [&] { world.SetName("Canvas"); }, true},
        {"a root marked for destruction", [&] { scene().Destroy(world); }, false},
        {"the marked root freed at the frame's end", [&] { engine().Frame(0.02f); }, true},
        {"a marked child freed at the frame's end",
         [&] {
             // Marking and freeing are one step here, while World has a case for each. Freeing
             // moves the version even for an object below a root.
             scene().Destroy(panel);
             engine().Frame(0.02f);
         },
         true},
        {"a scene made", [&] { engine().CreateScene("Other"); }, true},
        {"a scene unloaded",
         [&] {
             // The frame belongs to the change, so the case holds whether the version moves at the
             // call or by the end of that frame.
             engine().UnloadScene("Other");
             engine().Frame(0.02f);
         },
         true},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = GameObject::rootsVersion();
        c.change();
        // Only a difference is asked for, not a step of one, because a single change may move the
        // version several times.
        EXPECT_EQ(GameObject::rootsVersion() != before, c.moved) << c.name;
    }
}

}  // namespace
}  // namespace engine::testing
