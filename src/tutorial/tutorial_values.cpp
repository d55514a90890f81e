#include "tutorial/tutorial_values.hpp"

#include <cstdint>
#include <functional>
#include <string>

#include "gen/game.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/graph/value_types.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_driver.hpp"
#include "tavern/placement_point.hpp"

namespace Tutorial {

namespace {

// An entity's stamp: its creation index while it lives, so a destroyed entity (reused or not)
// no longer matches what was written.
template <class TEntity>
std::uint64_t EntityStamp(TEntity* const& entity) {
    if (entity == nullptr || !entity->isEnabled()) {
        return 0;
    }
    return static_cast<std::uint64_t>(entity->creationIndex()) + 1;
}

template <class TEntity>
void RegisterEntity(graph::ValueTypes& types, const char* name) {
    types.Register<TEntity*>(name, {}, &EntityStamp<TEntity>, nullptr);
}

// A scene object named by {"path": "Canvas/..."}, looked up when the task reads it (the
// canvas is built after the graphs are loaded); null while it is missing.
template <class T>
std::function<std::function<engine::WeakRef<T>()>(const nlohmann::json&)> ByPath(
    engine::Engine& engine) {
    return [&engine](const nlohmann::json& value) -> std::function<engine::WeakRef<T>()> {
        if (!value.is_object() || value.size() != 1 || !value.contains("path") ||
            !value["path"].is_string()) {
            throw graph::ParameterError("expected {\"path\": \"<scene object>\"}, got " +
                                        value.dump());
        }
        return [&engine, path = value["path"].get<std::string>()]() -> engine::WeakRef<T> {
            engine::GameObject* object = ui::UiDriver(engine).Find(path);
            return engine::WeakRef<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
        };
    };
}

// A configuration asset named by its identifier; an identifier the asset database does not
// know of that type fails the graph's load.
template <class T>
void RegisterAsset(graph::ValueTypes& types, const char* name, engine::Engine& engine) {
    types.Register<const T*>(name, [&engine, name](const nlohmann::json& value) -> const T* {
        if (!value.is_string()) {
            throw graph::ParameterError(std::string("expected the identifier of a ") + name +
                                        ", got " + value.dump());
        }
        const T* asset = engine.assets().Find<T>(value.get<std::string>());
        if (asset == nullptr) {
            throw graph::ParameterError(std::string("no ") + name + " asset \"" +
                                        value.get<std::string>() + "\"");
        }
        return asset;
    });
}

}  // namespace

void RegisterTutorialValueTypes(graph::ValueTypes& types, engine::Engine& engine) {
    RegisterEntity<UnitEntity>(types, "UnitEntity");
    RegisterEntity<PlacementEntity>(types, "PlacementEntity");
    RegisterEntity<GameEntity>(types, "GameEntity");
    RegisterEntity<ObjectiveEntity>(types, "ObjectiveEntity");
    RegisterEntity<InventoryEntity>(types, "InventoryEntity");
    RegisterEntity<PlayerEntity>(types, "PlayerEntity");
    types.Register<IRankEntity*>("RankEntity", {}, {}, nullptr);
    types.Register<ISelectedEntity*>("SelectedEntity", {}, {}, nullptr);
    // A ranked or selectable parameter reads an entity variable of a context that has it; the
    // entity's own staleness check runs first, so a gone entity reads as null here too.
    types.RegisterConversion<UnitEntity*, IRankEntity*>(
        [](UnitEntity* const& e) -> IRankEntity* { return e; });
    types.RegisterConversion<PlacementEntity*, IRankEntity*>(
        [](PlacementEntity* const& e) -> IRankEntity* { return e; });
    types.RegisterConversion<PlayerEntity*, IRankEntity*>(
        [](PlayerEntity* const& e) -> IRankEntity* { return e; });
    types.RegisterConversion<InventoryEntity*, IRankEntity*>(
        [](InventoryEntity* const& e) -> IRankEntity* { return e; });
    types.RegisterConversion<PlacementEntity*, ISelectedEntity*>(
        [](PlacementEntity* const& e) -> ISelectedEntity* { return e; });
    types.RegisterConversion<GameEntity*, ISelectedEntity*>(
        [](GameEntity* const& e) -> ISelectedEntity* { return e; });

    RegisterAsset<PlacementPoint>(types, "PlacementPoint", engine);
    RegisterAsset<InventoryScriptableEntity>(types, "InventoryScriptableEntity", engine);
    RegisterAsset<UnitScriptableEntity>(types, "UnitScriptableEntity", engine);
    RegisterAsset<ObjectiveScriptableEntity>(types, "ObjectiveScriptableEntity", engine);
    types.RegisterLookup<RectValue>("Rect", ByPath<ui::RectTransform>(engine));
    types.RegisterLookup<TransformValue>("Transform", ByPath<engine::Transform>(engine));
}

}  // namespace Tutorial
