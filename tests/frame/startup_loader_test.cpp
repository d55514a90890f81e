#include "frame/startup_loader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

// A boot scene whose loader loads the one-object scene "Main".
class StartupLoaderTest : public tavern::testing::HeadlessFixture {
protected:
    Core::StartupLoader& BootLoadingMain() {
        const std::filesystem::path file = dataPath / "main_scene.json";
        std::ofstream(file)
            << R"({"type": "Scene", "id": "Main", "objects": [{"name": "Marker"}]})";
        engine->assets().LoadFile(file);
        auto& loader = engine->CreateScene("Boot")
                           .CreateGameObject("Loader")
                           .AddComponent<Core::StartupLoader>();
        loader._loadingScene = "Main";
        return loader;
    }
};

// Reads the progress image at the end of the frame, after the loader's own end-of-frame work
// and before the boot scene's objects go (itself among them).
class FillProbe : public engine::Component {
public:
    ui::Image* image = nullptr;
    std::vector<float>* seen = nullptr;

protected:
    void Start() override {
        engine().waits().EndOfFrame([this] { seen->push_back(image->fillAmount); }, this);
    }
    void Update() override { seen->push_back(image->fillAmount); }
};

TEST_F(StartupLoaderTest, LoadsTheNextSceneInPlaceOfTheBootSceneAfterTheFirstFrame) {
    Core::StartupLoader& loader = BootLoadingMain();
    EXPECT_FALSE(loader.isLoading());

    Frames(1);
    std::vector<engine::Scene*> scenes = engine->scenes();
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->name(), "Main");
    EXPECT_EQ(scenes[0]->objects().size(), 1u);
}

TEST_F(StartupLoaderTest, TheProgressImageIsFilledAsTheLoadAdvances) {
    Core::StartupLoader& loader = BootLoadingMain();
    engine::Scene& boot = *engine->scenes().front();
    auto& image = boot.CreateGameObject("Bar").AddComponent<ui::Image>();
    image.fillAmount = 0.25f;
    loader._fillImage = &image;
    auto& probe = boot.CreateGameObject("Probe").AddComponent<FillProbe>();
    std::vector<float> seen;
    probe.image = &image;
    probe.seen = &seen;

    Frames(1);
    // Untouched until the load starts; full once the scene is in.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(engine->scenes().front()->name(), "Main");
}

}  // namespace
