#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
#include "frame/mono_system.hpp"
#include "frame/postprocess_actions_system.hpp"
#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/resolve_error.hpp"
#include "progression/objectives/generate_objectives_system.hpp"
#include "progression/objectives/init_complexity_system.hpp"
#include "progression/objectives/objectives_feature.hpp"
#include "progression/objectives/objectives_installer.hpp"
#include "save/store_scriptable_data_manager.hpp"
#include "tavern/core_config.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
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
    void Construct(Contexts& contexts) { injected = &contexts; }
    void Execute() override {}
    int Amount = 0;
    Contexts* injected = nullptr;
};
class HealAssetSystem : public Core::ScriptableSystem, public ecs::IExecuteSystem {
public:
    void Execute() override {}
    float Rate = 0;
};

}  // namespace

TAVERN_REGISTER_SYSTEM(PlainProbeSystem);
TAVERN_REGISTER_SYSTEM(HostedProbeSystem);
TAVERN_REGISTER_SYSTEM(DamageAssetSystem);
TAVERN_REGISTER_SYSTEM(HealAssetSystem);

namespace {

class InstallersTest : public tavern::testing::HeadlessFixture {
protected:
    void InstallCore() {
        core._coreConfig = &config;
        core.InstallBindings(container);
    }

    Core::Scriptables::CoreConfig config;
    CoreInstaller core;
    CommonInstaller common;
};

TEST_F(InstallersTest, CommonInstallerBindsItsFeatureAndStartsTheSdks) {
    common.InstallBindings(container);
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
    auto a = broker.Receive<FirebaseFixDependenciesSignal>(
        [&](const FirebaseFixDependenciesSignal&) { ++concrete; });
    auto b = broker.Receive<IFixDependenciesSignal>(
        [&](const IFixDependenciesSignal&) { ++asInterface; });
    common.InstallBindings(container);
    container.Start();
    EXPECT_EQ(concrete, 0) << "the check answers later";
    EXPECT_THROW(container.Resolve<sdk::AnalyticsApp>(), di::ResolveError);

    PumpSdk();
    EXPECT_EQ(concrete, 1);
    EXPECT_EQ(asInterface, 0);
    EXPECT_EQ(&container.Resolve<sdk::AnalyticsApp>(), &analytics.DefaultApp());
    PumpSdk();
    Frames(1);
    EXPECT_EQ(concrete, 1);
}

TEST_F(InstallersTest, AnswersFromAnotherThreadArriveOnTheMainThreadAtTheNextFrame) {
    int received = 0;
    auto subscription =
        broker.Receive<FirebaseFixDependenciesSignal>([&](const auto&) { ++received; });
    sdkCallbacks.SetMode(sdk::DeliveryMode::WorkerThread);
    common.InstallBindings(container);
    PumpSdk();
    EXPECT_EQ(received, 0);
    Frames(1);
    EXPECT_EQ(received, 1);
}

TEST_F(InstallersTest, AnyOtherDependencyStatusBindsAndPublishesNothing) {
    int received = 0;
    auto subscription =
        broker.Receive<FirebaseFixDependenciesSignal>([&](const auto&) { ++received; });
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
        di::Container scene(&project);
        common.InstallBindings(scene);
    }
    PumpSdk();
    EXPECT_EQ(received, 0);
}

TEST_F(InstallersTest, CoreInstallerBindsTheCoreServices) {
    InstallCore();
    EXPECT_EQ(engine->application().targetFrameRate(), 60);
    EXPECT_EQ(&container.Resolve<Contexts>(), &contexts);
    EXPECT_EQ(&container.Resolve<const Core::Scriptables::CoreConfig>(), &config);
    EXPECT_EQ(contexts.game().coreConfig()->value, &config);

    container.Start();
    EXPECT_NO_THROW(container.Resolve<PlainProbeSystem>());
    EXPECT_NO_THROW(container.Resolve<Common::PostprocessActionsSystem>());
    EXPECT_TRUE(container.ResolveAll<HostedProbeSystem>().empty());
    EXPECT_TRUE(container.ResolveAll<DamageAssetSystem>().empty());
    // Bound under the runtime key too, as features list them.
    EXPECT_NE(container.ResolveAs<ecs::ISystem>(di::TypeId::Of<PlainProbeSystem>()), nullptr);
}

TEST_F(InstallersTest, CoreInstallerRefusesAMissingConfigAndSetsTheFrameRate) {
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
    ContainerHelper::BindScriptableSystems(container, assets);
    container.Start();

    DamageAssetSystem& damageCopy = container.Resolve<DamageAssetSystem>();
    EXPECT_NE(&damageCopy, &damage);
    EXPECT_EQ(damageCopy.Amount, 7);
    EXPECT_EQ(damageCopy.injected, &contexts);
    EXPECT_EQ(damage.injected, nullptr);
    EXPECT_FLOAT_EQ(container.Resolve<HealAssetSystem>().Rate, 0.5f);
    EXPECT_EQ(container.ResolveAs<ecs::ISystem>(di::TypeId::Of<HealAssetSystem>()),
              static_cast<ecs::ISystem*>(&container.Resolve<HealAssetSystem>()));

    ContainerHelper::BindScriptableSystems(container, {});
    const std::vector<const Core::ScriptableSystem*> missing = {nullptr};
    EXPECT_THROW(ContainerHelper::BindScriptableSystems(container, missing), std::invalid_argument);
}

TEST_F(InstallersTest, CoreSceneInstallerBindsThePointsInTheProjectContainer) {
    CoreSceneInstaller& installer =
        scene().CreateGameObject("Installer").AddComponent<CoreSceneInstaller>();
    installer._outPoint = &scene().CreateGameObject("Out").transform();
    installer._workerDefaultPoint = &scene().CreateGameObject("Work").transform();
    di::Container sceneChild(&container);
    installer.InstallBindings(sceneChild);
    EXPECT_EQ(&project.Resolve<engine::Transform>("OutPoint"), installer._outPoint);
    EXPECT_EQ(&project.Resolve<engine::Transform>("WorkerPoint"), installer._workerDefaultPoint);
    EXPECT_THROW(container.Resolve<engine::Transform>(), di::ResolveError);
}

TEST_F(InstallersTest, CommonAndCoreInstallersBuildTheLateLayer) {
    common.InstallBindings(container);
    InstallCore();
    container.Start();
    Core::GameController& controller = AddGameController(true);
    EXPECT_TRUE(engine->log().Contains("Loaded features: 1"));
    EXPECT_EQ(controller.systemsCounter(), 7);
    ASSERT_TRUE(contexts.game().hasPostprocessCallbacks());

    int ran = 0;
    contexts.game().postprocessCallbacks()->Actions.push_back([&] { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 1);
    std::vector<std::string> executed;
    for (const std::string& line : LogLines()) {
        if (line.starts_with("Execute system: ")) {
            executed.push_back(line.substr(16));
        }
    }
    EXPECT_THAT(executed, ::testing::ElementsAre("PostprocessActionsSystem", "GameEventSystems",
                                                 "UnitEventSystems", "PlacementEventSystems",
                                                 "InventoryEventSystems", "PlayerEventSystems",
                                                 "CommandEventSystems"));
}

TEST_F(InstallersTest, TheObjectivesInstallerAddsItsFeatureAndItsEventSystemsAfterTheCores) {
    Objectives::Scriptables::ObjectivesConfig objectivesConfig;
    Objectives::Systems::GenerateObjectivesSystem generator;
    Objectives::Systems::InitComplexitySystem complexity;
    Objectives::Installers::ObjectivesInstaller objectives;
    objectives._objectivesConfig = &objectivesConfig;
    objectives._scriptableSystems = {&generator, &complexity};
    Core::Scriptables::CurrencyProviderScriptable currencies;
    core._currencyProviderScriptable = &currencies;
    common.InstallBindings(container);
    InstallCore();
    container.Bind<Storage::StoreScriptableDataManager>().AsSingle();
    objectives.InstallBindings(container);
    container.Start();
    std::vector<Core::BaseFeature*> features = container.ResolveAll<Core::BaseFeature>();
    ASSERT_EQ(features.size(), 2u);
    ASSERT_NE(dynamic_cast<Objectives::ObjectivesFeature*>(features[1]), nullptr);
    EXPECT_EQ(features[1]->SupportedSystems().size(), 22u);

    AddGameController(true);
    Frames(1);
    std::vector<std::string> executed;
    for (const std::string& line : LogLines()) {
        if (line.starts_with("Execute system: ")) {
            executed.push_back(line.substr(16));
        }
    }
    ASSERT_GE(executed.size(), 2u);
    EXPECT_EQ(executed[executed.size() - 2], "CommandEventSystems");
    EXPECT_EQ(executed.back(), "ObjectiveEventSystems");
}

}  // namespace
