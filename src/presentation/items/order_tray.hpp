#pragma once

class InventoryEntity;
class InventoryScriptableEntity;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace View {

// The template of an ordered item; nullptr when the item is gone or has no template.
const InventoryScriptableEntity* OrderedItemDefinition(const InventoryEntity* item);

// Whether the ordered item's template has a model to show.
bool HasItemModel(const InventoryScriptableEntity* definition);

// Shows a tray under `parent` (local position zero, rotation identity) and, when the item's
// template has a model, that model in the tray's first child, which is the tray's item slot.
void ShowOrderTray(const engine::GameObject& tray, engine::Transform& parent,
                   const InventoryScriptableEntity* definition);

// Takes away the first child of `parent` that is not already going (one tray per call).
void RemoveFirstTray(engine::Transform& parent);

}  // namespace View
