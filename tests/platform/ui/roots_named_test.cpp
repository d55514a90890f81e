// The roots of a name kept between searches are those a fresh walk of the scenes finds, in its
// order, after every change to the roots, and the world's comings and goings leave them be.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/scene.hpp"
#include "platform/ui/roots_named.hpp"
#include "ui_fixture.hpp"

namespace ui::testing {
namespace {

using RootsNamedTest = UiTest;

// The expected answer, built without RootsNamed: it visits scenes in the engine's order and the
// roots in each scene's order, and never looks at children. The tests compare whole vectors, so a
// right set of roots in the wrong order fails too.
std::vector<engine::GameObject*> Walked(const engine::Engine& engine, std::string_view name) {
    std::vector<engine::GameObject*> roots;
    for (const engine::Scene* scene : engine.scenes()) {
        for (engine::GameObject* root : scene->rootObjects()) {
            if (root->IsNamed(name)) {
                roots.push_back(root);
            }
        }
    }
    return roots;
}

TEST_F(RootsNamedTest, AreTheRootsAFreshWalkFindsWhateverChanges) {
    engine::GameObject& world = scene().CreateGameObject("World");
    // Bears the searched name but sits below World, so it must stay out of the answer until a
    // later row moves it to the roots.
    engine::GameObject& label = scene().CreateGameObject("Canvas", &world.transform());
    engine::GameObject& other = scene().CreateGameObject("Other");
    engine::Scene& beside = engine().CreateScene("Beside");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The rows build on one another and must run in this order. Moving Other below World, for
    // example, takes away a root of the name just because an earlier row renamed it Canvas. The
    // references to label and beside must not be used after the rows that free them.
    const Case cases[] = {
        {"nothing", [] {}},
        {"a root of another name made", [&] { scene().CreateGameObject("Guest"); }},
        {"a root of the name made", [&] { scene().CreateGameObject("Canvas"); }},
        {"one made in the other scene", [&] { beside.CreateGameObject("Canvas"); }},
        {"a root renamed into the name", [&] { other.SetName("Canvas"); }},
        {"the first one renamed out of it", [&] { canvasObject().SetName("Shelved"); }},
        {"a child of the name moved out to the roots",
         [&] { label.transform().SetParent(nullptr); }},
        {"a root of the name moved below another",
         [&] { other.transform().SetParent(&world.transform()); }},
        {"a root of the name destroyed and freed",
         [&] {
             scene().Destroy(label);
             Frame();
         }},
        {"the other scene unloaded",
         [&] {
             engine().UnloadScene(beside);
             Frame();
         }},
        {"a scene made with a root of the name",
         [&] { engine().CreateScene("Later").CreateGameObject("Canvas"); }},
    };
    // One object lives through the whole table, so what it kept from one row is put to the test by
    // the next change.
    RootsNamed kept("Canvas");
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(kept.Of(engine()), Walked(engine(), "Canvas")) << c.name;
        // Nothing changes between these two questions, so an answer given from what was kept must
        // equal the one just worked out.
        EXPECT_EQ(kept.Of(engine()), Walked(engine(), "Canvas")) << c.name << ", asked again";
        // Kept for every caller of the thread, by name.
        EXPECT_EQ(RootsNamed::Of(engine(), "Canvas"), Walked(engine(), "Canvas")) << c.name;
        // A second name asked in turn shows that the roots of one name are not handed out for
        // another.
        EXPECT_EQ(RootsNamed::Of(engine(), "World"), Walked(engine(), "World")) << c.name;
    }
    // Asked of another engine, it answers for that one.
    engine::Engine elsewhere(std::filesystem::temp_directory_path() / "tavern_roots_named");
    // The object last answered for the fixture's engine, so the roots it holds are the wrong ones
    // here.
    engine::GameObject& there = elsewhere.CreateScene("There").CreateGameObject("Canvas");
    EXPECT_EQ(kept.Of(elsewhere), std::vector<engine::GameObject*>{&there});
}

}  // namespace
}  // namespace ui::testing
