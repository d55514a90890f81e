/*
 * Builds and removes the trays that carry ordered items. Showing one puts the tray under a parent
 * and then the item's model under the tray's first child. Removal does not check that the child it
 * takes is a tray, so it relies on the parent holding nothing else before one.
 */
#include "presentation/items/order_tray.hpp"

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "presentation/scene_injection.hpp"

namespace View {

const InventoryScriptableEntity* OrderedItemDefinition(const InventoryEntity* item) {
    // The tests run in this order because the asset may be read only from an entity that exists
    // and has one.
    if (item == nullptr || !item->isEnabled() || !item->hasAsset()) {
        return nullptr;
    }
    return item->asset()->Value;
}

bool HasItemModel(const InventoryScriptableEntity* definition) {
    return definition != nullptr && definition->HasView && definition->ViewTarget != nullptr;
}

void ShowOrderTray(const engine::GameObject& tray, engine::Transform& parent,
                   const InventoryScriptableEntity* definition) {
    engine::GameObject& shown = InstantiateAt(tray, parent);
    // The tray is already in place here, so an item without a model, or a tray without a slot,
    // leaves an empty tray showing.
    if (!HasItemModel(definition) || shown.transform().childCount() == 0) {
        return;
    }
    InstantiateAt(*definition->ViewTarget, shown.transform().GetChild(0));
}

void RemoveFirstTray(engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) {
        // A destroyed child can still be listed under its parent; skipping it lets a second call
        // take the next tray.
        if (!child->gameObject().isDestroyed()) {
            engine::Destroy(child->gameObject());
            return;
        }
    }
}

}  // namespace View
