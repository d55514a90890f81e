/*
 * Loads a second scene next to the main one and checks that unloading it by name takes away its
 * objects, colliders and walkable polygons and nothing else. The fixture writes both scene files,
 * loads the folder, opens the main scene and runs one frame before each test. An unload is only
 * requested by the call and takes effect during the next frame, so the tests look at the state on
 * both sides of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/nav_mesh_surface.hpp"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

std::vector<std::string> Names(const Scene& scene) {
    std::vector<std::string> names;
    for (const GameObject* object : scene.objects()) {
        names.push_back(object->name());
    }
    return names;
}

class AdditiveSceneTest : public EngineTest {
protected:
    AdditiveSceneTest() {
        // Registered before any scene loads, because the scene files refer to the component by
        // this string.
        engine().componentTypes().Register<Probe>("Probe");
        WriteFile("main.json", R"({"type": "Scene", "id": "Main", "objects": [
            {"name": "Tavern", "components": [{"type": "Probe"},
                {"type": "NavMeshSurface", "fields": {"polygons": [[[0, 0, 0], [4, 0, 0],
                    [4, 0, 4], [0, 0, 4]]]}}]},
            {"name": "Door", "components": [{"type": "BoxCollider"}]}]})");
        // This walkable square spans x 10 to 14 and the main one 0 to 4, so they stay apart and
        // count as two polygons.
        WriteFile("battle.json", R"({"type": "Scene", "id": "Battle", "objects": [
            {"name": "Arena", "components": [{"type": "Probe"},
                {"type": "NavMeshSurface", "fields": {"polygons": [[[10, 0, 0], [14, 0, 0],
                    [14, 0, 4], [10, 0, 4]]]}}],
             "children": [{"name": "Spot", "components": [{"type": "Probe"},
                {"type": "SphereCollider"}]}]}]})");
        engine().assets().LoadFolder(assetsFolder());
        main_ = &engine().LoadScene("Main");
        engine().Frame(0.1f);
    }

    Scene* main_ = nullptr;
};

TEST_F(AdditiveSceneTest, UnloadByNameRemovesExactlyThatScenesObjects) {
    Scene& battle = engine().LoadScene("Battle", LoadSceneMode::Additive);
    // Made during the battle, in the battle scene.
    battle.CreateGameObject("Grave").AddComponent<Probe>();
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(main_, &battle));
    EXPECT_EQ(engine().activeScene(), main_);
    // One collider comes from Door and one from Spot; the polygons belong to Tavern and Arena.
    // Grave adds neither.
    EXPECT_EQ(engine().physics().colliders().size(), 2u);
    EXPECT_EQ(engine().navigation().polygons().size(), 2u);

    // Emptied here so that the checks below see just what the unload and its frame write.
    Journal().clear();
    EXPECT_TRUE(engine().UnloadScene("Battle"));
    // The objects go at the end of the frame, the main scene's stay untouched.
    EXPECT_EQ(Names(battle).size(), 3u);
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(main_));
    EXPECT_THAT(Names(*main_), ElementsAre("Tavern", "Door"));
    // Grave was made at run time and must go with the scene's loaded objects; the order among the
    // three is left open.
    EXPECT_THAT(JournalWith("OnDestroy"),
                UnorderedElementsAre("Arena:OnDestroy", "Spot:OnDestroy", "Grave:OnDestroy"));
    EXPECT_THAT(JournalWith("Tavern"), ElementsAre("Tavern:Update"));
    // Its colliders and walkable area went with it.
    ASSERT_EQ(engine().physics().colliders().size(), 1u);
    EXPECT_EQ(engine().physics().colliders()[0]->name(), "Door");
    EXPECT_EQ(engine().navigation().polygons().size(), 1u);

    // The scene is gone by now, so its name gets the same false as one that was never loaded.
    EXPECT_FALSE(engine().UnloadScene("Battle"));
    EXPECT_FALSE(engine().UnloadScene("Nowhere"));
}

TEST_F(AdditiveSceneTest, TwoBattlesInARowLoadUnloadAndLoadAgain) {
    engine().LoadScene("Battle", LoadSceneMode::Additive);
    engine().Frame(0.1f);
    EXPECT_TRUE(engine().UnloadScene("Battle"));
    // Loaded again in the same frame as the unload: only the old copy goes.
    Scene& second = engine().LoadScene("Battle", LoadSceneMode::Additive);
    // A request that fails in between must not disturb the pending unload or the new copy.
    EXPECT_FALSE(engine().UnloadScene("Nowhere"));
    engine().Frame(0.1f);
    // Compares addresses, since both copies share a name and only the pointer shows which one
    // stayed.
    EXPECT_THAT(engine().scenes(), ElementsAre(main_, &second));
    EXPECT_THAT(Names(second), ElementsAre("Arena", "Spot"));
    // One polygon from the main scene and one from the new copy; a third would mean the old copy's
    // area was left behind.
    EXPECT_EQ(engine().navigation().polygons().size(), 2u);

    EXPECT_TRUE(engine().UnloadScene("Battle"));
    engine().Frame(0.1f);
    EXPECT_THAT(engine().scenes(), ElementsAre(main_));
}

}  // namespace
}  // namespace engine::testing
