/*
 * Builds one running game and takes it apart again. The constructor goes from the engine through
 * the task and type registrations and the project-wide bindings to the content and at last the
 * scene, and each stage uses what the earlier ones filled in. Contexts::sharedInstance is state
 * that hosts have in common, so the constructor, the destructor, Frame and Quit each put this
 * host's contexts there before they do anything that may read it. Errors in the content and the
 * scene are turned into AppError with a line of context, so that a caller can print them as they
 * are.
 */
#include "game_host.hpp"

#include <type_traits>
#include <vector>

#include "app_error.hpp"
#include "combat/combat_asset_types.hpp"
#include "data_folder.hpp"
#include "frame/frame_types.hpp"
#include "frame/game_controller.hpp"
#include "frame/installer_list.hpp"
#include "frame/mono_system.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "platform/di/installer.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/graph/graph_load_error.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "platform/l10n/localisation_table.hpp"
#include "platform/ui/ui_types.hpp"
#include "presentation/presentation_types.hpp"
#include "progression/meta_asset_types.hpp"
#include "progression/objectives/objectives_asset_types.hpp"
#include "save/local_clock.hpp"
#include "save/storage_types.hpp"
#include "services/services_types.hpp"
#include "tavern/placement_play_check.hpp"
#include "tavern/systems/core_system_asset_types.hpp"
#include "tavern/tasks/base/base_tasks.hpp"
#include "tavern/tasks/guest/guest_tasks.hpp"
#include "tavern/tasks/movement/movement_tasks.hpp"
#include "tavern/tasks/worker/worker_tasks.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tavern/units/unit_types.hpp"
#include "tutorial/tutorial_types.hpp"
#include "ui/elements/ui_scene_error.hpp"
#include "ui/ui_types.hpp"

namespace tavern::app {

namespace {

// The developer's debug objects, loaded beside the game's scene when asked for.
constexpr const char* kDebugScene = "Debug";

}  // namespace

GameHost::GameHost(const HostSettings& settings) {
    // A start that fails gives the shared root back: a host beside this one goes on with its own.
    Contexts* const before = Contexts::sharedInstance(&contexts_);
    try {
        engine_ = std::make_unique<engine::Engine>(settings.data);
        attribution_ = sdk::AttributionSdk(settings.data / kAnalyticsFile);
        analytics_.DefaultRemoteConfig().SetValuesFile(settings.data / kRemoteConfigFile);
        engine_->random().Seed(settings.seed);
        tweens_ = std::make_unique<tween::TweenManager>(*engine_);
        // The types and the tasks are registered before LoadContent, which reads the assets and
        // builds the state machines from them.
        RegisterTypes();
        Core::Tasks::RegisterBaseTasks(tasks_);
        Core::Tasks::RegisterGuestTasks(tasks_);
        Core::Tasks::RegisterWorkerTasks(tasks_);
        Core::Tasks::RegisterMovementTasks(tasks_);
        Tutorial::RegisterTutorialTasks(tasks_, *engine_);
        // The runtime is built on the engine and on an injector for container_, so a task gets its
        // services from the scene container, whose parent is the project-wide one.
        graphs_ =
            std::make_unique<graph::EngineGraphRuntime>(*engine_, tasks_.InjectorFor(container_));

        project_.Bind<engine::Engine>().FromInstance(*engine_);
        project_.Bind<rx::MessageBroker>().FromInstance(broker_);
        project_.Bind<sdk::SocialSdk>().FromInstance(social_);
        project_.Bind<sdk::AppServicesCore>().FromInstance(appServices_);
        project_.Bind<sdk::AnalyticsSdk>().FromInstance(analytics_);
        project_.Bind<sdk::AdNetwork>().FromInstance(adNetwork_);
        project_.Bind<sdk::AttributionSdk>().FromInstance(attribution_);
        project_.Bind<graph::Runtime>().FromInstance(graphs_->runtime());
        project_.Bind<graph::TaskRegistry>().FromInstance(tasks_);
        // Bound before the table is loaded: LoadContent assigns into this same member later, so
        // the object keeps its address.
        project_.Bind<l10n::LocalisationTable>().FromInstance(texts_);
        project_.Bind<tween::TweenManager>().FromInstance(*tweens_);
        // With no clock given, nothing is bound here, and the choice is left to the rest of the
        // setup.
        if (settings.clock != nullptr) {
            project_.Bind<Storage::ILocalClock>().FromInstance(*settings.clock);
        }
        // The injector works on container_, so it is bound there and not in the project-wide
        // container.
        container_.Bind<engine::IInjector>().FromInstance(injector_);

        LoadContent(settings.assets);
        StartScene(settings.scene, settings.debugTools);
    } catch (...) {
        // The destructor does not run when a constructor throws, so its teardown is repeated here.
        // The graphs and the tweens were built on the engine and go before it, and the shared root
        // changes back only after the engine is gone, so that whatever the engine destroys still
        // finds this host's contexts. A reset of something not yet made does nothing.
        graphs_.reset();
        tweens_.reset();
        engine_.reset();
        Contexts::sharedInstance(before);
        throw;
    }
}

GameHost::~GameHost() {
    // The game goes with its own root shared; a host beside it gets its own back after.
    Contexts* const before = Contexts::sharedInstance(&contexts_);
    // Scene components go first: they hold systems and services of the containers. The tweens
    // leave the engine's frame hook before the engine goes.
    graphs_.reset();
    tweens_.reset();
    engine_.reset();
    // If this host's contexts were the shared ones already, there is nobody to give the root back
    // to, and it is cleared so that no pointer to a destroyed member stays behind. If host B ran
    // last and host A is destroyed, B's contexts were shared before and are put back.
    Contexts::sharedInstance(before == &contexts_ ? nullptr : before);
}

// Fills the engine's two registries, so it needs the engine and has to run before any content or
// scene is loaded. A new asset or component type needs its registration reached from here.
void GameHost::RegisterTypes() {
    engine::AssetTypeRegistry& assets = engine_->assetTypes();
    engine::ComponentRegistry& components = engine_->componentTypes();
    graph::RegisterGraphTypes(assets, components);
    Core::RegisterFrameTypes(assets, components);
    RegisterDefinitionAssets(assets);
    Core::Scriptables::RegisterTavernAssetTypes(assets);
    Core::Systems::RegisterCoreSystemAssetTypes(assets);
    Core::Systems::Unit::RegisterUnitTypes(assets, components);
    ui::RegisterUiTypes(assets, components);
    View::RegisterPresentationTypes(assets, components);
    Storage::RegisterStorageTypes(assets, components);
    Objectives::RegisterObjectivesAssetTypes(assets);
    Meta::RegisterMetaAssetTypes(assets);
    CoreCombat::RegisterCombatAssetTypes(assets);
    UI::RegisterUITypes(assets, components);
    Ads::RegisterServicesTypes(assets, components);
    Tutorial::RegisterTutorialTypes(assets, components);
}

void GameHost::LoadContent(const std::filesystem::path& assets) {
    std::error_code ec;
    // With the error code the test does not throw: a folder that cannot be examined gives false
    // and is reported as missing too.
    if (!std::filesystem::is_directory(assets / "content", ec)) {
        throw AppError("asset folder " + (assets / "content").string() + " is missing");
    }
    const std::filesystem::path texts = assets / "localisation" / "en.json";
    try {
        texts_ = l10n::LocalisationTable::Load(texts);
    } catch (const l10n::LocalisationError& error) {
        throw AppError(std::string("bad localisation table: ") + error.what());
    }
    try {
        engine_->assets().LoadFolder(assets / "content");
        // The state machines are built from the loaded assets and the registered tasks, so this
        // comes after LoadFolder. The placement check goes last and sees the finished assets.
        graph::BuildStateMachines(engine_->assets(), tasks_);
        Core::CheckPlacementsForPlay(engine_->assets());
    } catch (const engine::AssetError& error) {
        throw AppError(std::string("bad asset: ") + error.what());
    } catch (const graph::GraphLoadError& error) {
        throw AppError(std::string("bad behaviour graph: ") + error.what());
    }
    // Loaded after the content because it is given the asset database filled above.
    startingCards_ = StartingCards::Load(assets / "new_game.json", engine_->assets());
}

// The installer list and the scene's name are checked first, so a mistake in either is reported
// before a container starts or an installer runs. Then the project-wide container starts, the
// installers fill the scene container, and only after that is the scene loaded, because its
// components are injected from those bindings.
void GameHost::StartScene(const std::string& scene, bool debugTools) {
    engine::AssetDatabase& assets = engine_->assets();
    std::vector<di::Installer*> installers;
    try {
        installers = Core::Installers::ListedInstallers(assets);
    } catch (const std::invalid_argument& error) {
        throw AppError(std::string("bad installer list: ") + error.what());
    }
    if (assets.FindScene(scene) == nullptr) {
        throw AppError("the content has no scene \"" + scene + "\"");
    }
    project_.Start();
    try {
        Core::Installers::InstallListed(container_, installers, assets);
    } catch (const std::exception& error) {
        throw AppError(std::string("the installers failed: ") + error.what());
    }

    // The scene's components are injected as the scene loads, before any of them wakes up.
    engine_->SetInjector(&injector_);
    try {
        engine::Scene& loaded = engine_->LoadScene(scene);
        // A scene's own installers choose their container from the chain (the core's points
        // go to the project-wide one, where the graphs' tasks look).
        for (di::Installer* installer : loaded.FindObjectsOfType<di::Installer>(true)) {
            installer->InstallBindings(container_);
        }
        // Exactly one is required: with none, the front() below would read from an empty list, and
        // with two it would be unclear which loop the debug systems join.
        if (loaded.FindObjectsOfType<Core::GameController>(true).size() != 1) {
            throw AppError("scene \"" + scene + "\" needs exactly one GameController");
        }
        if (debugTools) {
            LoadDebugScene(*loaded.FindObjectsOfType<Core::GameController>(true).front());
        }
    } catch (const engine::AssetError& error) {
        throw AppError(std::string("bad scene: ") + error.what());
    } catch (const UI::UISceneError& error) {
        throw AppError(std::string("bad scene: ") + error.what());
    } catch (const std::invalid_argument& error) {
        throw AppError("scene \"" + scene + "\": " + error.what());
    }
}

// Runs inside StartScene's try block, so an asset error in the debug scene also leaves as an
// AppError.
void GameHost::LoadDebugScene(Core::GameController& controller) {
    if (engine_->assets().FindScene(kDebugScene) == nullptr) {
        throw AppError(std::string("the content has no scene \"") + kDebugScene + "\"");
    }
    // Additive keeps the game's scene, and with it the controller passed in, loaded beside the new
    // one.
    engine::Scene& debug = engine_->LoadScene(kDebugScene, engine::LoadSceneMode::Additive);
    // The loop starts in the first frame; the debug systems join it before.
    for (Core::MonoSystem* system : debug.FindObjectsOfType<Core::MonoSystem>(true)) {
        // Systems that are not active are left out of the loop.
        if (system->IsActive()) {
            controller.AddSystem(*system);
        }
    }
}

void GameHost::Frame(float dt) {
    // What the game queues on the shared root (post-process callbacks) goes to its own, also
    // when another host ran the frame before.
    Contexts::sharedInstance(&contexts_);
    // The queues are pumped after the shared root is set and before the engine steps, so callbacks
    // delivered here work on this host's contexts, and the same frame sees their effect.
    sdkCallbacks_.Pump();
    adCallbacks_.Pump();
    engine_->Frame(dt);
}

// The root is set again because another host may have run since this one's last frame. The engine
// stays alive afterwards, so the caller can still run a frame to finish work that the notice has
// posted.
void GameHost::Quit() {
    Contexts::sharedInstance(&contexts_);
    engine_->Quit();
}

}  // namespace tavern::app
