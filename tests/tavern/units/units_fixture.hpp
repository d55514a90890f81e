#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/entity_link.hpp"
#include "gen/assets/definition_asset_types.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "platform/graph/engine_graph_runtime.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tests/support/headless_fixture.hpp"

namespace tavern::testing {

// The graph owner on a unit's scene object.
inline graph::FSMOwner& OwnerOf(UnitEntity* unit) {
    return *unit->gameObject()->Target->GetComponent<graph::FSMOwner>();
}

// The built graph of the state machine asset `id`.
inline const graph::GraphAsset* GraphOf(engine::AssetDatabase& assets, const char* id) {
    return &assets.Get<graph::StateMachineAsset>(id).graph();
}

// A headless world for the unit life cycle: the definition and graph asset types, a graph
// runtime injected from the project container (which also holds the test's Contexts), and
// helpers that load assets from JSON text and build unit scene objects.
class UnitsFixture : public HeadlessFixture {
protected:
    UnitsFixture() {
        RegisterDefinitionAssets(engine->assetTypes());
        graph::RegisterGraphTypes(engine->assetTypes(), engine->componentTypes());
        project.Bind<Contexts>().FromInstance(contexts);
        project.Bind<graph::Runtime>().FromInstance(graphs.runtime());
    }

    // Loads one asset file with `json` (an entry or an array of entries), then builds its
    // state machines.
    void LoadAssets(const std::string& json) {
        const auto file = dataPath / ("assets_" + std::to_string(files_++) + ".json");
        std::ofstream(file) << json;
        engine->assets().LoadFile(file);
        graph::BuildStateMachines(engine->assets(), registry);
    }

    template <class T>
    T& Asset(const std::string& id) {
        return engine->assets().Get<T>(id);
    }

    // A live scene object for a unit, linked to it, with a graph owner on it when asked.
    engine::GameObject& UnitObject(UnitEntity& unit, bool withOwner = true) {
        engine::GameObject& object = scene().CreateGameObject("Unit");
        if (withOwner) {
            project.Inject(object.AddComponent<graph::FSMOwner>());
        }
        Core::Link(object, unit);
        unit.ReplaceGameObject(&object);
        return object;
    }

    PlayerEntity& LocalPlayer() {
        PlayerEntity* player = contexts.player().CreateEntity();
        player->isLocal(true);
        return *player;
    }

    graph::ContainerTaskRegistry registry;
    graph::EngineGraphRuntime graphs{*engine, registry.InjectorFor(project)};

private:
    int files_ = 0;
};

}  // namespace tavern::testing
