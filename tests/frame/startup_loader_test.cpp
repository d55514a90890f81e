#include "frame/startup_loader.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/headless_fixture.hpp"

namespace {

class StartupLoaderTest : public tavern::testing::HeadlessFixture {};

TEST_F(StartupLoaderTest, LoadsTheNextSceneInPlaceOfTheBootSceneAfterTheFirstFrame) {
    const std::filesystem::path file = dataPath / "main_scene.json";
    std::ofstream(file) << R"({"type": "Scene", "id": "Main", "objects": [{"name": "Marker"}]})";
    engine->assets().LoadFile(file);

    engine::Scene& boot = engine->CreateScene("Boot");
    auto& loader = boot.CreateGameObject("Loader").AddComponent<Core::StartupLoader>();
    loader._loadingScene = "Main";
    EXPECT_FALSE(loader.isLoading());

    Frames(1);
    std::vector<engine::Scene*> scenes = engine->scenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->name(), "Main");
    EXPECT_EQ(scenes[0]->objects().size(), 1u);
}

}  // namespace
