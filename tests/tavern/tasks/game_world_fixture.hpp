#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core_installer.hpp"
#include "frame/core_scene_installer.hpp"
#include "frame/game_controller.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "model/core_entity_indices.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/injector.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/presentation_types.hpp"
#include "presentation/view_installer.hpp"
#include "tavern/core_feature.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/providers/assortment_provider.hpp"
#include "tavern/providers/currency_provider_scriptable.hpp"
#include "tavern/systems/core_system_asset_types.hpp"
#include "tavern/tasks/base/base_tasks.hpp"
#include "tavern/tasks/guest/guest_tasks.hpp"
#include "tavern/tasks/movement/movement_tasks.hpp"
#include "tavern/tasks/worker/worker_tasks.hpp"
#include "tavern/tavern_asset_types.hpp"
#include "tavern/units/unit_types.hpp"
#include "tests/support/headless_fixture.hpp"
#include "tests/tavern/systems/tavern_frame_fixture.hpp"

namespace tavern::testing {

// Fills in the scene components of a loaded scene or a fresh copy as the game's scene
// injection does: graph owners from the project-wide container, the presentation's
// components from the scene container. The systems loop is left for later: it gathers the
// hosted systems of the loaded scenes, and a scene being loaded is not among them yet.
class WorldInjector : public engine::IInjector {
public:
    WorldInjector(di::Container& scene, di::Container& project)
        : _scene(scene), _project(project) {}

    void InjectGameObject(engine::GameObject& root) override {
        for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
            if (auto* owner = dynamic_cast<graph::FSMOwner*>(component)) {
                _project.Inject(*owner);
            } else if (dynamic_cast<Core::GameController*>(component) == nullptr) {
                View::InjectPresentationComponent(_scene, *component);
            }
        }
    }

private:
    di::Container& _scene;
    di::Container& _project;
};

// A whole game composed from JSON content as the program composes it: the core installer
// (and the view installer when the content has one), the task library in the graph runtime,
// the providers, and a scene loaded with its installer's points bound where the tasks look.
// With `standInArrival` set, a probe at the end of the Late layer plays the presentation's
// part of a walk: every unit with a movement request is put on its end point and the request
// is taken away, as on arrival.
class GameWorldFixture : public HeadlessFixture {
protected:
    GameWorldFixture() {
        RegisterDefinitionAssets(engine->assetTypes());
        Core::Scriptables::RegisterTavernAssetTypes(engine->assetTypes());
        Core::Systems::RegisterCoreSystemAssetTypes(engine->assetTypes());
        Core::Systems::Unit::RegisterUnitTypes(engine->assetTypes(), engine->componentTypes());
        graph::RegisterGraphTypes(engine->assetTypes(), engine->componentTypes());
        View::RegisterPresentationTypes(engine->assetTypes(), engine->componentTypes());
        engine->assetTypes().Register<Core::Installers::CoreInstaller>("CoreInstaller");
        engine->componentTypes().Register<Core::GameController>("GameController");
        engine->componentTypes().Register<Core::Installers::CoreSceneInstaller>(
            "CoreSceneInstaller");
        Core::Tasks::RegisterBaseTasks(tasks);
        Core::Tasks::RegisterGuestTasks(tasks);
        Core::Tasks::RegisterWorkerTasks(tasks);
        Core::Tasks::RegisterMovementTasks(tasks);
        project.Bind<Contexts>().FromInstance(contexts);
        project.Bind<graph::Runtime>().FromInstance(graphs->runtime());
        project.Bind<tween::TweenManager>().FromInstance(*tweens);
        container.Bind<engine::IInjector>().FromInstance(injector);
    }

    // The engine outlives this class's members (the graph runtime, the tweens, the injector);
    // it must not reach the injector once that is gone.
    ~GameWorldFixture() override { engine->SetInjector(nullptr); }

    // Loads the content (JSON arrays of entries, one file each), installs the game from its
    // installers and loads the scene "Main". The loop starts the new game in the first frame.
    void StartGame(std::initializer_list<std::string_view> content) {
        for (std::string_view json : content) {
            const auto file = dataPath / ("content_" + std::to_string(files_++) + ".json");
            std::filesystem::create_directories(dataPath);
            std::ofstream(file) << json;
            engine->assets().LoadFile(file);
        }
        graph::BuildStateMachines(engine->assets(), tasks);

        container.BindInterfacesAndSelfTo<Core::Scriptables::CurrencyProviderScriptable>()
            .FromCopyOf(Only<Core::Scriptables::CurrencyProviderScriptable>())
            .NonLazy();
        project.BindInterfacesAndSelfTo<Core::Scriptables::AssortmentProvider>().FromCopyOf(
            Only<Core::Scriptables::AssortmentProvider>());
        if (standInArrival) {
            lateProbe.action = [this] { ArriveEverywhere(); };
            container.Bind<LateProbe>().FromInstance(lateProbe).ViewableAs<ecs::ISystem>();
            probes.types = {Core::SystemType::Of<LateProbe>()};
        }
        project.Start();
        Only<Core::Installers::CoreInstaller>().InstallBindings(container);
        for (auto* view : engine->assets().FindAll<View::Installers::ViewInstaller>()) {
            view->InstallBindings(container);
        }
        container.Bind<Core::BaseFeature>().FromInstance(probes);
        container.Start();

        engine->SetInjector(&injector);
        engine::Scene& main = engine->LoadScene("Main");
        for (auto* installer : main.FindObjectsOfType<Core::Installers::CoreSceneInstaller>(true)) {
            installer->InstallBindings(project);
        }
        // Now that the scene is among the loaded ones, the loop finds its hosted systems.
        for (auto* loop : main.FindObjectsOfType<Core::GameController>(true)) {
            container.Inject(*loop);
        }
        Frames(1);
    }

    template <class T>
    T& Asset(std::string_view id) {
        return engine->assets().Get<T>(id);
    }
    template <class T>
    T& Only() {
        const std::vector<T*> found = engine->assets().FindAll<T>();
        if (found.size() != 1) {
            throw std::runtime_error("the content needs exactly one asset of a kind, has " +
                                     std::to_string(found.size()));
        }
        return *found.front();
    }

    PlayerEntity& player() { return *contexts.player().localEntity(); }

    // A command of the local player, as a panel issues it.
    CommandEntity& NewCommand() {
        CommandEntity& command = *contexts.command().CreateEntity();
        command.AddPlayer(&player());
        return command;
    }

    // Builds the first variant of the point's placement; it is completed in the next frame.
    PlacementEntity* Build(std::string_view point) {
        NewCommand().AddBuildPlacement(&Asset<PlacementPoint>(point), 0);
        Frames(2);
        return GetEntityWithOwnerPoint(contexts.placement(), &Asset<PlacementPoint>(point));
    }

    // A unit made from its template as the guest spawner makes one; its scene object follows
    // in the next frame.
    UnitEntity* Spawn(std::string_view unitTemplate,
                      const std::function<void(UnitEntity&)>& before = {}) {
        const auto& data = Asset<UnitScriptableEntity>(unitTemplate);
        UnitEntity* unit = contexts.unit().CreateEntity();
        data.Setup(*unit);
        if (before) {
            before(*unit);
        }
        unit->AddAsset(&data);
        return unit;
    }

    // The local player's character of the card template, given a copy of the card and
    // attached to the placement's first free worker slot.
    UnitEntity* HireWorker(std::string_view card, PlacementEntity& placement) {
        const auto& cardData = Asset<InventoryScriptableEntity>(card);
        InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
            contexts.inventory(), player(), cardData);
        if (gain.hasCount()) {
            gain.ReplaceCount(1);
        }
        gain.isGive(true);
        Frames(2);
        NewCommand().AddAttachWorker(-1, &cardData, &placement);
        Frames(2);
        for (UnitEntity* unit : placement.workers()->Units) {
            if (unit->hasCardItem() && unit->cardItem()->Item->asset()->Value == &cardData) {
                return unit;
            }
        }
        ADD_FAILURE() << "no worker of " << card << " at the placement";
        return nullptr;
    }

    // The local player's balance of the currency.
    double Balance(std::string_view currency) {
        const InventoryEntity* wallet =
            Core::Components::ContextExtensions::GetEntityWithPrimaryItem(
                contexts.inventory(), player(), Asset<InventoryScriptableEntity>(currency));
        return wallet != nullptr ? wallet->currency()->Value.Value() : 0.0;
    }

    static graph::FSMOwner* Owner(const UnitEntity& unit) {
        return unit.hasGameObject() && unit.gameObject()->Target != nullptr
                   ? unit.gameObject()->Target->GetComponent<graph::FSMOwner>()
                   : nullptr;
    }
    static std::string StateOf(const UnitEntity& unit) {
        const graph::FSMOwner* owner = Owner(unit);
        return owner != nullptr ? owner->currentStateName() : std::string();
    }

    // Runs frames until `done` holds, at most `limit`; whether it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 600, float dt = 1.0F / 30.0F) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return true;
            }
            Frames(1, dt);
        }
        return done();
    }

    // Where the stand-in arrival put the unit, walk by walk.
    std::vector<glm::vec3> ArrivalsOf(const UnitEntity* unit) const {
        std::vector<glm::vec3> points;
        for (const auto& [walker, point] : arrivals) {
            if (walker == unit) {
                points.push_back(point);
            }
        }
        return points;
    }

    // The positions units were put at by the stand-in arrival, in order.
    std::vector<std::pair<UnitEntity*, glm::vec3>> arrivals;
    bool standInArrival = false;

    graph::ContainerTaskRegistry tasks;
    std::unique_ptr<graph::EngineGraphRuntime> graphs =
        std::make_unique<graph::EngineGraphRuntime>(*engine, tasks.InjectorFor(project));
    std::unique_ptr<tween::TweenManager> tweens = std::make_unique<tween::TweenManager>(*engine);
    WorldInjector injector{container, project};
    ListedFeature probes;
    LateProbe lateProbe;

private:
    void ArriveEverywhere() {
        for (UnitEntity* unit : contexts.unit()
                                    .GetGroup(UnitMatcher::AllOf(
                                        {UnitMatcher::MovementView(), UnitMatcher::GameObject()}))
                                    .GetEntities()) {
            const glm::vec3 end = unit->movementView()->EndPoint;
            unit->gameObject()->Target->transform().SetPosition(end);
            unit->RemoveMovementView();
            arrivals.emplace_back(unit, end);
        }
    }

    int files_ = 0;
};

}  // namespace tavern::testing
