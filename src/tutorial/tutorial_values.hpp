#pragma once

#include "platform/engine/object.hpp"

namespace engine {
class Engine;
class Transform;
}  // namespace engine
namespace graph {
class ValueTypes;
}
namespace ui {
class RectTransform;
}

namespace Tutorial {

// Screen rects and scene transforms as graph values: they read as null once their object is
// destroyed. A constant names the object by its path from the scene root.
using RectValue = engine::WeakRef<ui::RectTransform>;
using TransformValue = engine::WeakRef<engine::Transform>;

// Registers the kinds tutorial graphs use: "Rect", "Transform", an entity of each context
// ("UnitEntity", "PlacementEntity", "GameEntity", "ObjectiveEntity", "InventoryEntity",
// "PlayerEntity"; each reads empty once its entity is destroyed, even when the entity object
// is reused), "RankEntity" and "SelectedEntity" (bound to the entities that have those
// interfaces). Paths are looked up in `engine`'s scenes when read.
void RegisterTutorialValueTypes(graph::ValueTypes& types, engine::Engine& engine);

}  // namespace Tutorial
