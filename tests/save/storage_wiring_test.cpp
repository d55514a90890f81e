/*
 * Checks that the save parts work when the dependency container and the engine's scene loader put
 * them together. The fixture binds the engine, the contexts and the systems; StartScene then loads
 * a scene with the game loop and the save trigger, and Frames drives it. A probe system in that
 * loop notes whether the local player carries Loaded, and the tests count its notes. The developer
 * commands run on the same container without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/game_controller.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/injector.hpp"
#include "save/cleanup_storage_player_system.hpp"
#include "save/contexts_to_save_model_service.hpp"
#include "save/local_clock.hpp"
#include "save/storage_feature.hpp"
#include "save/storage_installer.hpp"
#include "save/storage_types.hpp"
#include "save/store_data_trigger.hpp"
#include "save_world.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/systems/offline/calc_afk_revenue_values_system.hpp"

namespace Storage::Testing {

// Records, in each execute phase of the Basic layer, whether the local player carries Loaded.
class LoadedProbeSystem : public ecs::IExecuteSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit LoadedProbeSystem(Contexts& contexts) : _contexts(contexts) {}
    // Adds one entry for each execute phase, so the number of true entries is the number of phases
    // that saw the flag. The player is dereferenced unchecked, which is why the fixture creates a
    // local one first.
    void Execute() override { seen.push_back(_contexts.player().localEntity()->isLoaded()); }

    std::vector<bool> seen;

private:
    Contexts& _contexts;
};

// Brings the probe into the game loop: the fixture binds this class as a BaseFeature, and it names
// the probe as a system to run.
class ProbeFeature : public Core::BaseFeature {
public:
    ProbeFeature() : BaseFeature("Probe") {}
    std::vector<Core::SystemType> SupportedSystems() const override {
        return {Core::SystemType::Of<LoadedProbeSystem>()};
    }
};

}  // namespace Storage::Testing

// Stands outside the namespace and names the class in full. The fixture's Require call looks the
// probe up by this registration.
TAVERN_REGISTER_SYSTEM(Storage::Testing::LoadedProbeSystem);

namespace Storage::Testing {
namespace {

TEST(StorageFeatureTest, ListsTheLoadedCleanupTheOfflineRevenueAndTheSaveServiceInTheirLayers) {
    const std::vector<Core::SystemType> systems = StorageFeature().SupportedSystems();
    // Stops the test on a wrong count, because the lines below index up to 2.
    ASSERT_EQ(systems.size(), 3u);
    EXPECT_EQ(systems[0], Core::SystemType::Of<CleanupStoragePlayerSystem>());
    EXPECT_EQ(systems[0].layer, Core::OrderingLayerType::Postprocessing);
    EXPECT_EQ(systems[1], Core::SystemType::Of<Storage::Systems::CalcAFKRevenueValuesSystem>());
    EXPECT_EQ(systems[1].layer, Core::OrderingLayerType::Processing);
    EXPECT_EQ(systems[2], Core::SystemType::Of<ContextsToSaveModelService>());
    EXPECT_EQ(systems[2].layer, Core::OrderingLayerType::Late);
}

// The storage installer in a container with the game loop and the trigger in a scene.
class StorageWiringTest : public ::testing::Test {
protected:
    StorageWiringTest() {
        contexts.player().CreateEntity()->isLocal(true);
        container.Bind<engine::Engine>().FromInstance(engine);
        container.Bind<Contexts>().FromInstance(contexts);
        // The offline revenue the feature lists is an asset the installer hosts; it credits
        // through the currency provider.
        container.BindInterfacesAndSelfTo<Core::Scriptables::CurrencyProviderScriptable>()
            .FromCopyOf(currencies);
        // Set before InstallBindings, so that the installer already has the asset when it makes
        // its bindings.
        installer._scriptableSystems = {&offlineRevenue};
        installer.InstallBindings(container);
        for (const std::type_info* type :
             {&typeid(ContextsToSaveModelService), &typeid(CleanupStoragePlayerSystem),
              &typeid(LoadedProbeSystem)}) {
            // Each system is bound as a single instance, so resolving one later gives the object
            // the loop runs; seen() and the direct service calls depend on that.
            Core::SystemRegistry::Game().Require(*type, "System").bindSingle(container);
        }
        container.Bind<Core::BaseFeature>().To<ProbeFeature>();
        // Comes last, once the installer, the systems and the probe's feature are all bound.
        container.Start();
    }

    // The main scene from a scene file: the loop and the trigger, injected as the game's scene
    // injector does.
    void StartScene() {
        // The scene file refers to components by name, so the names must be registered before the
        // file is loaded.
        engine.componentTypes().Register<Core::GameController>("GameController");
        RegisterStorageTypes(engine.assetTypes(), engine.componentTypes());
        // The scene file lies in the same folder as the save, so these tests ask for SavedData.dat
        // by name instead of comparing the folder's whole list.
        const std::filesystem::path scene = folder.path() / "scene.json";
        FileOperations().WriteDurably(
            scene, R"({"type": "Scene", "id": "Main", "objects": [{"name": "Game", "components": [
                      {"type": "GameController"}, {"type": "StoreDataTrigger"}]}]})");
        engine.assets().LoadFile(scene);
        struct Injector : engine::IInjector {
            di::Container* container;
            void InjectGameObject(engine::GameObject& root) override {
                for (auto* component : root.GetComponentsInChildren<engine::Component>(true)) {
                    // The loop's controller is injected directly; every component is also offered
                    // to InjectStorageComponent, through which the trigger gets its Construct
                    // call.
                    if (auto* controller = dynamic_cast<Core::GameController*>(component)) {
                        container->Inject(*controller);
                    }
                    InjectStorageComponent(*container, *component);
                }
            }
        } injector;
        // Must be set before LoadScene, since injection happens during the load and uses this
        // pointer.
        injector.container = &container;
        engine.SetInjector(&injector);
        engine.LoadScene("Main");
        // The injector is a local variable, so it is detached before the function returns and
        // leaves the engine with a dangling pointer.
        engine.SetInjector(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.05f);
        }
    }

    std::vector<bool>& seen() { return container.Resolve<LoadedProbeSystem>().seen; }

    // Declaration order sets lifetimes: the folder outlives the engine, and the engine, contexts
    // and bound assets outlive the container that refers to them.
    TempFolder folder;
    engine::Engine engine{folder.path()};
    Contexts contexts;
    Core::Scriptables::CurrencyProviderScriptable currencies;
    Storage::Systems::CalcAFKRevenueValuesSystem offlineRevenue;
    di::Container container;
    StorageInstaller installer;
};

TEST_F(StorageWiringTest, ANewGameIsLoadedForOneExecutePhaseOfTheLoop) {
    StartScene();
    EXPECT_TRUE(engine.log().Contains("StoreDataTrigger:Construct"));
    // Eight frames of 0.05 s make 0.4 s, enough for the trigger's delay to pass and for Loaded to
    // be set and taken away again.
    Frames(8);
    // Zero would mean the new game was never announced, more than one that the flag outlived its
    // phase.
    EXPECT_EQ(std::count(seen().begin(), seen().end(), true), 1);
    EXPECT_FALSE(contexts.player().localEntity()->isLoaded());
    // No test code calls Persist here; losing focus makes the trigger save.
    engine.SetFocus(false);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "SavedData.dat"));
}

TEST_F(StorageWiringTest, TheDeveloperCommandsSaveAndLoadAtOnce) {
    const auto commands = StorageInstaller::DebugFunctions();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].first, "Save");
    EXPECT_EQ(commands[1].first, "Load");

    contexts.player().localEntity()->AddDungeonLevel(6);
    commands[0].second(container);  // no trigger, no lock
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "SavedData.dat"));

    // Moves the level away from 6, so that finding 6 at the end proves it was read from the file.
    contexts.player().localEntity()->ReplaceDungeonLevel(1);
    commands[1].second(container);
    auto& service = container.Resolve<ContextsToSaveModelService>();
    // Load leaves the service in its loading state until Cleanup rebuilds. No loop is running in
    // this test, so Cleanup is called by hand.
    EXPECT_TRUE(service.IsLoading());
    service.Cleanup();
    EXPECT_EQ(contexts.player().localEntity()->dungeonLevel()->Value, 6);
}

TEST_F(StorageWiringTest, ASavedGameIsRebuiltByTheLoopAndLoadedOnce) {
    contexts.player().localEntity()->AddDungeonLevel(3);
    container.Resolve<ContextsToSaveModelService>().Persist();
    // Removed after the save and before the scene starts, so the 3 expected below can only come
    // from the file.
    contexts.player().localEntity()->RemoveDungeonLevel();

    StartScene();
    Frames(8);
    EXPECT_EQ(contexts.player().localEntity()->dungeonLevel()->Value, 3);
    // A rebuilt game is announced exactly as a new one is, for a single execute phase.
    EXPECT_EQ(std::count(seen().begin(), seen().end(), true), 1);
}

}  // namespace
}  // namespace Storage::Testing
