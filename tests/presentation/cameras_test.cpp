// The strategy and battle cameras, the UI audio source under the main one, and the battle
// scene loaded beside the tavern while a battle runs.
#include <string>
#include <vector>

#include "combat/zone_config.hpp"
#include "gen/game.hpp"
#include "platform/engine/audio_source.hpp"
#include "platform/engine/camera.hpp"
#include "presentation/cameras/combat_load_scene_view_system.hpp"
#include "presentation/cameras/setup_cameras_system.hpp"
#include "presentation/cameras/toggle_main_camera_system.hpp"
#include "tests/presentation/presentation_fixture.hpp"

namespace {

// Runs the camera setup, main-camera toggle and battle-scene systems by hand on two cameras that
// each have an audio source on a child object. The constructor hands the cameras to the setup
// component before injecting it, and the tests then read the results from the game context.
// Nothing here runs the toggle on its own: a test calls Execute before it checks which camera is
// on.
class CamerasTest : public presentation_testing::PresentationTest {
protected:
    CamerasTest() {
        setup._strategyCamera = &strategy;
        setup._battleCamera = &battle;
        container.Inject(setup);
    }

    engine::Camera& CameraWithEars(const std::string& name, engine::AudioSource*& ears) {
        engine::GameObject& object = Object(name);
        auto& camera = object.AddComponent<engine::Camera>();
        ears = &Object(name + "Ears", &object.transform()).AddComponent<engine::AudioSource>();
        return camera;
    }

    bool On(const engine::Camera& camera) { return camera.gameObject().activeSelf(); }
    engine::AudioSource* UISource() { return contexts.game().uIAudioSource()->Value; }

    // Both pointers must be declared before the cameras: members are initialized in declaration
    // order, so CameraWithEars fills them while the cameras are made, and a later nullptr
    // initializer would wipe them.
    engine::AudioSource* strategyEars = nullptr;
    engine::AudioSource* battleEars = nullptr;
    engine::Camera& strategy = CameraWithEars("StrategyCamera", strategyEars);
    engine::Camera& battle = CameraWithEars("BattleCamera", battleEars);
    View::Systems::SetupCamerasSystem& setup =
        Object("Cameras").AddComponent<View::Systems::SetupCamerasSystem>();
    View::Systems::ToggleMainCameraSystem toggle{contexts};
};

TEST_F(CamerasTest, AtStartUpTheStrategyCameraAloneIsOnWithTheUIAudioSourceUnderIt) {
    GameContext& game = contexts.game();
    EXPECT_EQ(game.strategyCamera()->Value, &strategy);
    EXPECT_EQ(game.battleCamera()->Value, &battle);
    EXPECT_EQ(game.mainCamera()->Value, &strategy);
    toggle.Execute();
    EXPECT_TRUE(On(strategy));
    EXPECT_FALSE(On(battle));
    EXPECT_EQ(UISource(), strategyEars);
}

// The first pass deals with the start-up camera. The state is then set wrong by hand, so the
// checks hold only if replacing the main camera with the same one still makes the toggle act.
TEST_F(CamerasTest, MakingTheMainCameraMainAgainSwitchesBothAndSetsTheSourceAgain) {
    toggle.Execute();
    strategy.gameObject().SetActive(false);
    battle.gameObject().SetActive(true);
    contexts.game().ReplaceUIAudioSource(battleEars);
    contexts.game().ReplaceMainCamera(&strategy);
    toggle.Execute();
    EXPECT_TRUE(On(strategy));
    EXPECT_FALSE(On(battle));
    EXPECT_EQ(UISource(), strategyEars);
}

TEST_F(CamerasTest, ABattleLoadsItsZonesSceneAndTheBattleCameraUntilItEnds) {
    LoadAssets(R"({"type": "Scene", "id": "Forest", "objects": [{"name": "Trees"}]})");
    ZoneConfig zone;
    // Must equal the id of the scene asset loaded above.
    zone._sceneName = "Forest";
    auto& load = Object("Load").AddComponent<View::Systems::CombatLoadSceneViewSystem>();
    auto& unload = Object("Unload").AddComponent<View::Systems::CombatUnloadSceneViewSystem>();
    container.Inject(load);
    container.Inject(unload);
    // The toggle runs after load and unload so that it sees a main camera changed in the same
    // pass.
    auto run = [&] {
        static_cast<ecs::IExecuteSystem&>(load).Execute();
        static_cast<ecs::IExecuteSystem&>(unload).Execute();
        toggle.Execute();
        Frames(1);
    };
    // Counting shows a scene loaded twice as 2 and one left behind as 1.
    auto forestScenes = [&] {
        int count = 0;
        for (engine::Scene* scene : engine->scenes()) {
            count += scene->name() == "Forest" ? 1 : 0;
        }
        return count;
    };
    GameEntity* local = contexts.game().CreateEntity();
    local->isLocal(true);
    run();

    // The second round shows that a scene once unloaded can be loaded again, still as a single
    // copy.
    for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
        // Zone and level are in place before the combat appears. They stay on the entity after a
        // round, hence Replace, while combat is removed each time and can be added anew.
        local->ReplaceZone(&zone);
        local->ReplaceLevel(nullptr);
        local->AddCombat(nullptr, nullptr);
        run();
        EXPECT_EQ(forestScenes(), 1) << battleNumber;
        EXPECT_EQ(contexts.game().mainCamera()->Value, &battle);
        EXPECT_TRUE(On(battle));
        EXPECT_FALSE(On(strategy));
        EXPECT_EQ(UISource(), battleEars);

        // Only the combat goes and the zone stays, so the unloading has to follow from the
        // battle's end.
        local->RemoveCombat();
        run();
        EXPECT_EQ(forestScenes(), 0) << battleNumber;
        EXPECT_EQ(contexts.game().mainCamera()->Value, &strategy);
        EXPECT_TRUE(On(strategy));
        EXPECT_EQ(UISource(), strategyEars);
    }
}

}  // namespace
