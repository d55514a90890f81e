/*
 * Tests the installers that fill the dependency container, from a single one up to the complete
 * shipped list. An installer gets its assets through public fields; InstallBindings adds bindings
 * and may start SDK work, and the fixture's container is started before its features are resolved.
 * SDK answers arrive only through PumpSdk and Frames, so a case can look at the state before and
 * after them. The larger cases add a game controller, run one frame and read the execution order
 * back from the engine log. Registered probe systems show which route binds which kind of system.
 */
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/base_feature.hpp"
#include "frame/common_feature.hpp"
#include "frame/common_installer.hpp"
#include "frame/container_helper.hpp"
#include "frame/core_installer.hpp"
#include "frame/core_scene_installer.hpp"
#include "frame/firebase_fix_dependencies_signal.hpp"
#include "frame/i_fix_dependencies_signal.hpp"
#include "frame/installer_list.hpp"
#include "frame/mono_system.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "game_host.hpp"
#include "gen/game.hpp"
#include "platform/di/resolve_error.hpp"
#include "platform/engine/player_prefs.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/init_complexity_system.hpp"
#include "progression/objectives/objectives_feature.hpp"
#include "progression/objectives/objectives_installer.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tavern/core_config.hpp"
#include "tavern/core_feature.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/systems/game/init_default_items_system.hpp"
#include "tavern/systems/game/init_game_system.hpp"
#include "tavern/systems/placement/dependencies_placements_system.hpp"
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"
#include "tavern/units/setup_service_worker_fsm_system.hpp"
#include "tavern/units/spawn_guests_system.hpp"
#include "tests/support/headless_fixture.hpp"

namespace {

using Core::Installers::CommonInstaller;
using Core::Installers::ContainerHelper;
using Core::Installers::CoreInstaller;
using Core::Installers::CoreSceneInstaller;
using Core::Signals::FirebaseFixDependenciesSignal;
using Core::Signals::IFixDependenciesSignal;

// A plain system the catalogue lists, and two kinds it must leave to their own routes.
class PlainProbeSystem : public ecs::IExecuteSystem {
public:
    void Execute() override {}
};
class HostedProbeSystem : public Core::MonoSystem, public ecs::IExecuteSystem {
public:
    void Execute() override {}
};

// Asset-hosted systems with a designer field and an injected service.
class DamageAssetSystem : public Core::ScriptableSystem, public ecs::IExecuteSystem {
public:
    using ConstructDeps = di::Deps<Contexts>;
    // Keeps the address so that a test can tell an injected copy from the untouched asset, whose
    // pointer stays null.
    void Construct(Contexts& contexts) { injected = &contexts; }
    void Execute() override {}
    int Amount = 0;
    Contexts* injected = nullptr;
};
// Has no Construct, so it covers an asset-hosted system that asks for nothing to be injected.
class HealAssetSystem : public Core::ScriptableSystem, public ecs::IExecuteSystem {
public:
    void Execute() override {}
    float Rate = 0;
};

}  // namespace

// All four are registered alike, yet the core installer may bind only the plain one by itself. The
// hosted probe needs a scene object and the asset probes need an asset to be copied from.
TAVERN_REGISTER_SYSTEM(PlainProbeSystem);
TAVERN_REGISTER_SYSTEM(HostedProbeSystem);
TAVERN_REGISTER_SYSTEM(DamageAssetSystem);
TAVERN_REGISTER_SYSTEM(HealAssetSystem);

namespace {

class InstallersTest : public tavern::testing::HeadlessFixture {
protected:
    void InstallCore() {
        // The config has to be set first, as InstallBindings throws without it. The container
        // later resolves this very object, not a copy.
        core._coreConfig = &config;
        core.InstallBindings(container);
    }

    // The core installer with what the tavern's feature needs resolved: the currency provider
    // and the core's asset-hosted systems, each made with nothing to do.
    void InstallWholeCore() {
        core._currencyProviderScriptable =
            &engine->assets().Create<Core::Scriptables::CurrencyProviderScriptable>("currency");
        core._coreScriptableSystems = {
            &engine->assets().Create<Core::Systems::Game::InitGameSystem>("system.a"),
            &engine->assets().Create<Core::Systems::Game::InitDefaultItemsSystem>("system.b"),
            &engine->assets().Create<Core::Systems::Placement::DependenciesPlacementsSystem>(
                "system.c"),
            &engine->assets().Create<Core::Systems::Unit::SpawnGuestsSystem>("system.d"),
            &engine->assets().Create<Core::Systems::Player::SetupServiceWorkerFSMSystem>(
                "system.e"),
            &engine->assets().Create<Core::Systems::Player::UpdateServiceWorkersCapacitySystem>(
                "system.f")};
        InstallCore();
    }

    Core::Scriptables::CoreConfig config;
    CoreInstaller core;
    CommonInstaller common;
};

TEST_F(InstallersTest, CommonInstallerBindsItsFeatureAndStartsTheSdks) {
    common.InstallBindings(container);
    // Both SDKs are started by InstallBindings itself, before container.Start(). App services stay
    // at Initializing because no answer has been pumped yet.
    EXPECT_TRUE(social.isInitialized());
    EXPECT_EQ(appServices.state(), sdk::AppServicesCore::State::Initializing);

    container.Start();
    std::vector<Core::BaseFeature*> features = container.ResolveAll<Core::BaseFeature>();
    ASSERT_EQ(features.size(), 1u);
    EXPECT_NE(dynamic_cast<Common::CommonFeature*>(features[0]), nullptr);
    EXPECT_EQ(features[0]->SupportedSystems(),
              std::vector{Core::SystemType::Of<Common::PostprocessActionsSystem>()});
}

TEST_F(InstallersTest, DependencyCheckStatusZeroBindsTheAppAndPublishesTheSignalOnce) {
    int concrete = 0;
    int asInterface = 0;
    // One subscription is for the concrete signal and one for its interface. The signal is
    // published under the concrete type only, so the second counter has to stay at 0.
    auto a = broker.Receive<FirebaseFixDependenciesSignal>(
        [&](const FirebaseFixDependenciesSignal&) { ++concrete; });
    auto b = broker.Receive<IFixDependenciesSignal>(
        [&](const IFixDependenciesSignal&) { ++asInterface; });
    common.InstallBindings(container);
    container.Start();
    EXPECT_EQ(concrete, 0) << "the check answers later";
    // The app is bound when the check answers, not at installation, so resolving it too early
    // throws even though the container has started.
    EXPECT_THROW(container.Resolve<sdk::AnalyticsApp>(), di::ResolveError);

    PumpSdk();
    EXPECT_EQ(concrete, 1);
    EXPECT_EQ(asInterface, 0);
    EXPECT_EQ(&container.Resolve<sdk::AnalyticsApp>(), &analytics.DefaultApp());
    // Another pump and a frame must not deliver the answer a second time.
    PumpSdk();
    Frames(1);
    EXPECT_EQ(concrete, 1);
}

TEST_F(InstallersTest, AnswersFromAnotherThreadArriveOnTheMainThreadAtTheNextFrame) {
    int received = 0;
    auto subscription =
        broker.Receive<FirebaseFixDependenciesSignal>([&](const auto&) { ++received; });
    // The mode is set before InstallBindings, because that call starts the dependency check whose
    // answer is to come from a worker thread.
    sdkCallbacks.SetMode(sdk::DeliveryMode::WorkerThread);
    common.InstallBindings(container);
    PumpSdk();
    // The answer has been given on the other thread but waits for the frame. The handler therefore
    // runs on the main thread, which is why a plain int will do as the counter.
    EXPECT_EQ(received, 0);
    Frames(1);
    EXPECT_EQ(received, 1);
}

TEST_F(InstallersTest, AnyOtherDependencyStatusBindsAndPublishesNothing) {
    int received = 0;
    auto subscription =
        broker.Receive<FirebaseFixDependenciesSignal>([&](const auto&) { ++received; });
    // The status has to be scripted before the installer asks for it. Only status zero leads to a
    // binding and a signal; the pump and the frame below give any other outcome time to show.
    analytics.ScriptDependencyStatus(static_cast<sdk::DependencyStatus>(2));
    common.InstallBindings(container);
    PumpSdk();
    Frames(1);
    EXPECT_EQ(received, 0);
    EXPECT_THROW(container.Resolve<sdk::AnalyticsApp>(), di::ResolveError);
}

TEST_F(InstallersTest, AnAnswerAfterTheContainerIsGoneIsDropped) {
    int received = 0;
    auto subscription =
        broker.Receive<FirebaseFixDependenciesSignal>([&](const auto&) { ++received; });
    {
        // This container dies at the end of the block while the dependency check is still open.
        // The subscription lives on outside the block, so it would notice a signal published by
        // the late answer.
        di::Container scene(&project);
        common.InstallBindings(scene);
    }
    PumpSdk();
    EXPECT_EQ(received, 0);
}

TEST_F(InstallersTest, CoreInstallerBindsTheCoreServices) {
    InstallCore();
    // 60 is the rate used when `_fixedFPS` is left at its default.
    EXPECT_EQ(engine->application().targetFrameRate(), 60);
    EXPECT_EQ(&container.Resolve<Contexts>(), &contexts);
    EXPECT_EQ(&container.Resolve<const Core::Scriptables::CoreConfig>(), &config);
    // The config is also placed in the game context, for code that reads it there instead of
    // through the container.
    EXPECT_EQ(contexts.game().coreConfig()->value, &config);

    container.Start();
    const std::vector<Core::BaseFeature*> features = container.ResolveAll<Core::BaseFeature>();
    ASSERT_EQ(features.size(), 1u);
    EXPECT_NE(dynamic_cast<Core::CoreFeature*>(features[0]), nullptr);
    EXPECT_NO_THROW(container.Resolve<PlainProbeSystem>());
    // The common installer was not run here, so this system is resolvable through the core
    // installer's catalogue of registered systems.
    EXPECT_NO_THROW(container.Resolve<Common::PostprocessActionsSystem>());
    // ResolveAll gives an empty list for an unbound type where Resolve would throw, so this shows
    // that neither probe was bound by the catalogue.
    EXPECT_TRUE(container.ResolveAll<HostedProbeSystem>().empty());
    EXPECT_TRUE(container.ResolveAll<DamageAssetSystem>().empty());
    // Bound under the runtime key too, as features list them.
    EXPECT_NE(container.ResolveAs<ecs::ISystem>(di::TypeId::Of<PlainProbeSystem>()), nullptr);
}

TEST_F(InstallersTest, CleanupPlayerDataEmptiesThePreferenceStore) {
    engine::PlayerPrefs prefs;
    prefs.SetString("a", "1");
    prefs.SetString("b", "");
    // Works directly on the store it is given, with no InstallBindings call before it. A removed
    // key reads as nullopt.
    core.CleanupPlayerData(prefs);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetString("a"), std::nullopt);
}

TEST_F(InstallersTest, CoreInstallerRefusesAMissingConfigAndSetsTheFrameRate) {
    // The same installer and container are used again below, so the refused call must not leave
    // anything behind that blocks a proper installation.
    EXPECT_THROW(core.InstallBindings(container), std::invalid_argument);
    core._fixedFPS = 30;
    InstallCore();
    EXPECT_EQ(engine->application().targetFrameRate(), 30);
}

TEST_F(InstallersTest, ScriptableSystemsAreBoundAsInjectedCopiesUnderTheirOwnClass) {
    BindContexts();
    DamageAssetSystem damage;
    damage.Amount = 7;
    HealAssetSystem heal;
    heal.Rate = 0.5f;
    const std::vector<const Core::ScriptableSystem*> assets = {&damage, &heal};
    // The field values are set before this call because the bound instances are copies of these
    // assets.
    ContainerHelper::BindScriptableSystems(container, assets);
    container.Start();

    DamageAssetSystem& damageCopy = container.Resolve<DamageAssetSystem>();
    // The copy carries the designer's value and the injected contexts, while the asset keeps its
    // null pointer. Running the game therefore does not write into the asset.
    EXPECT_NE(&damageCopy, &damage);
    EXPECT_EQ(damageCopy.Amount, 7);
    EXPECT_EQ(damageCopy.injected, &contexts);
    EXPECT_EQ(damage.injected, nullptr);
    EXPECT_FLOAT_EQ(container.Resolve<HealAssetSystem>().Rate, 0.5f);
    // The class has more than one base, and pointers to different bases of one object can differ.
    // Both sides are compared as ISystem pointers; equality means that the runtime key and the
    // class lead to the same instance.
    EXPECT_EQ(container.ResolveAs<ecs::ISystem>(di::TypeId::Of<HealAssetSystem>()),
              static_cast<ecs::ISystem*>(&container.Resolve<HealAssetSystem>()));

    // An empty list is accepted as nothing to bind, whereas a null entry in a list is refused.
    ContainerHelper::BindScriptableSystems(container, {});
    const std::vector<const Core::ScriptableSystem*> missing = {nullptr};
    EXPECT_THROW(ContainerHelper::BindScriptableSystems(container, missing), std::invalid_argument);
}

TEST_F(InstallersTest, CoreSceneInstallerBindsThePointsInTheProjectContainer) {
    CoreSceneInstaller& installer =
        scene().CreateGameObject("Installer").AddComponent<CoreSceneInstaller>();
    installer._outPoint = &scene().CreateGameObject("Out").transform();
    installer._workerDefaultPoint = &scene().CreateGameObject("Work").transform();
    // The installer is handed a child container, yet the points below are resolved from `project`:
    // the bindings go up to the project and do not stay in the scene's container.
    di::Container sceneChild(&container);
    installer.InstallBindings(sceneChild);
    EXPECT_EQ(&project.Resolve<engine::Transform>("OutPoint"), installer._outPoint);
    EXPECT_EQ(&project.Resolve<engine::Transform>("WorkerPoint"), installer._workerDefaultPoint);
    // The points are bound only under their names, so asking for a Transform without one fails.
    EXPECT_THROW(container.Resolve<engine::Transform>(), di::ResolveError);

    // A second one would leave every task that resolves a point with two to choose from.
    CoreSceneInstaller& second =
        scene().CreateGameObject("Installer").AddComponent<CoreSceneInstaller>();
    // The second installer gets the same two points, so the refusal rests on the repeated
    // installation and not on differing transforms. The first binding has to survive it.
    second._outPoint = installer._outPoint;
    second._workerDefaultPoint = installer._workerDefaultPoint;
    EXPECT_THROW(second.InstallBindings(sceneChild), std::invalid_argument);
    EXPECT_EQ(&project.Resolve<engine::Transform>("OutPoint"), installer._outPoint);
}

TEST_F(InstallersTest, CommonAndCoreInstallersBuildTheLateLayer) {
    common.InstallBindings(container);
    InstallWholeCore();
    container.Start();
    Core::GameController& controller = AddGameController(true);
    EXPECT_TRUE(engine->log().Contains("Loaded features: 2"));
    const auto tavernSystems =
        static_cast<std::int32_t>(Core::CoreFeature().SupportedSystems().size());
    // The sum is the one system of the common feature, the systems of the core feature, and the
    // six event-system groups listed at the end of this test. With 40 core systems it would be 47.
    EXPECT_EQ(controller.systemsCounter(), 1 + tavernSystems + 6);
    // An assertion that stops the test, since the next step dereferences the component.
    ASSERT_TRUE(contexts.game().hasPostprocessCallbacks());

    int ran = 0;
    contexts.game().postprocessCallbacks()->Actions.push_back([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    std::vector<std::string> executed;
    for (const std::string& line : LogLines()) {
        if (line.starts_with("Execute system: ")) {
            // 16 is the length of the prefix "Execute system: ", so "Execute system:
            // UnitEventSystems" leaves "UnitEventSystems".
            executed.push_back(line.substr(16));
        }
    }
    // The frame's own feature runs first in Late; the event-system groups close the layer.
    ASSERT_GE(executed.size(), 7u);
    EXPECT_NE(std::find(executed.begin(), executed.end(), "PostprocessActionsSystem"),
              executed.end());
    // Only the last six entries are compared, which keeps the check independent of how many
    // systems ran before them. The size assertion above makes the step back from the end valid.
    EXPECT_THAT(std::vector<std::string>(executed.end() - 6, executed.end()),
                ::testing::ElementsAre("GameEventSystems", "UnitEventSystems",
                                       "PlacementEventSystems", "InventoryEventSystems",
                                       "PlayerEventSystems", "CommandEventSystems"));
}

// The shipped game, composed as the program composes it: the one installer list runs in its
// order, and each installer binds its subsystem's feature.
TEST(ShippedInstallersTest, TheListRunsAsItStandsAndEachInstallerBindsItsFeature) {
    // The process id keeps test processes that run side by side out of each other's directory.
    // Leftovers under the same name are removed first, so the host starts without saved data.
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) /
                                       ("tavern_shipped_installers_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    {
        // The inner block ends the host's life before the data directory is deleted, so nothing
        // the host still writes while closing is left behind.
        tavern::app::GameHost host({TAVERN_DEFAULT_ASSETS_DIR, data});
        std::vector<std::string> listed;
        for (di::Installer* installer :
             Core::Installers::ListedInstallers(host.engine().assets())) {
            // Goes sideways from the installer interface to the asset base of the same object. The
            // reference form of the cast throws if an installer is not an asset, and the asset
            // then gives its registered type name.
            listed.emplace_back(
                host.engine().assetTypes().NameOf(dynamic_cast<const engine::Asset&>(*installer)));
        }
        EXPECT_THAT(listed,
                    ::testing::ElementsAre(
                        "CommonInstaller", "CoreInstaller", "ViewInstaller", "AudioInstaller",
                        "CoreCombatInstaller", "CoreAbilitiesInstaller", "StorageInstaller",
                        "ObjectivesInstaller", "MetaInstaller", "UIInstaller", "AdsInstaller",
                        "AnalyticsInstaller", "RemoteConfigInstaller", "TutorialInstaller"));

        std::vector<std::string> features;
        for (Core::BaseFeature* feature : host.container().ResolveAll<Core::BaseFeature>()) {
            // typeid on the dereferenced pointer gives the actual class of the feature, not
            // BaseFeature.
            features.push_back(di::TypeId(typeid(*feature)).Name());
        }
        // The features come in the order of their installers. The 14 listed installers give 12
        // features: RemoteConfigInstaller and TutorialInstaller have no entry here.
        EXPECT_THAT(features,
                    ::testing::ElementsAre(
                        "Common::CommonFeature", "Core::CoreFeature", "View::ViewFeature",
                        "Audio::AudioFeature", "CoreCombat::CoreCombatFeature",
                        "CoreAbilities::CoreAbilitiesFeature", "Storage::StorageFeature",
                        "Objectives::ObjectivesFeature", "Meta::MetaFeature", "UI::UIFeature",
                        "Ads::AdsFeature", "Analytics::AnalyticsFeature"));
        // The logged count has to agree with the container, 12 for the list above. The test starts
        // nothing itself, so building the host is enough to load the features.
        EXPECT_TRUE(
            host.engine().log().Contains("Loaded features: " + std::to_string(features.size())));
    }
    std::filesystem::remove_all(data);
}

// Installers outside the one list would run at a place nobody chose.
TEST_F(InstallersTest, AnInstallerOutsideTheListIsRefused) {
    // The files name their installers by text, so both types are registered before any file is
    // loaded.
    engine->assetTypes().Register<CommonInstaller>("CommonInstaller");
    engine->assetTypes().Register<CoreInstaller>("CoreInstaller");
    std::filesystem::create_directories(dataPath);
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before LoadFile reads it.
    std::ofstream(dataPath / "installers.json")
        << R"([{"type": "CommonInstaller", "id": "installer.common"}])";
    std::ofstream(dataPath / "more.json")
        << R"([{"type": "CoreInstaller", "id": "installer.core"}])";
    engine->assets().LoadFile(dataPath / "installers.json");
    // The baseline: with the list file alone the call succeeds, so the later exception must come
    // from the additional file.
    ASSERT_EQ(Core::Installers::ListedInstallers(engine->assets()).size(), 1u);

    engine->assets().LoadFile(dataPath / "more.json");
    // EXPECT_THROW could not look at the text. The message has to name the stray installer, the
    // file it came from and the file it belongs in.
    try {
        Core::Installers::ListedInstallers(engine->assets());
        ADD_FAILURE() << "an installer of another file was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("installer.core"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("more.json"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("installers.json"));
    }
}

TEST_F(InstallersTest, TheObjectivesInstallerAddsItsFeatureAndItsEventSystemsAfterTheCores) {
    Objectives::Scriptables::ObjectivesConfig objectivesConfig;
    Objectives::Systems::GenerateObjectivesSystem generator;
    Objectives::Systems::InitComplexitySystem complexity;
    Objectives::Installers::ObjectivesInstaller objectives;
    objectives._objectivesConfig = &objectivesConfig;
    // These systems are assets on the stack that are handed over by address; the fields have to be
    // filled before InstallBindings is called.
    objectives._scriptableSystems = {&generator, &complexity};
    common.InstallBindings(container);
    InstallWholeCore();
    // StorageInstaller is not run in this test, so the data manager is bound by hand before the
    // objectives are installed.
    container.Bind<Storage::StoreScriptableDataManager>().AsSingle();
    objectives.InstallBindings(container);
    container.Start();
    std::vector<Core::BaseFeature*> features = container.ResolveAll<Core::BaseFeature>();
    // Features come back in installation order, common, core, objectives, so the new one is at
    // index 2. The assertion on the size guards that index.
    ASSERT_EQ(features.size(), 3u);
    ASSERT_NE(dynamic_cast<Objectives::ObjectivesFeature*>(features[2]), nullptr);
    // An exact count: adding a system to the feature or taking one out means changing this number
    // too.
    EXPECT_EQ(features[2]->SupportedSystems().size(), 22u);

    AddGameController(true);
    Frames(1);
    std::vector<std::string> executed;
    for (const std::string& line : LogLines()) {
        if (line.starts_with("Execute system: ")) {
            executed.push_back(line.substr(16));
        }
    }
    ASSERT_GE(executed.size(), 2u);
    // CommandEventSystems closes the core's groups, as in the late layer test above. The
    // objectives' group comes after it, at the very end, with its installer run after the core's.
    EXPECT_EQ(executed[executed.size() - 2], "CommandEventSystems");
    EXPECT_EQ(executed.back(), "ObjectiveEventSystems");
}

}  // namespace
