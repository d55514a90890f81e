/*
 * Makes sure a placement's storage holds at least one item of each template on its ensure list. It
 * reacts when a placement has both components, creates the missing items and links item and
 * storage to each other.
 */
#include "tavern/systems/making/items_storage_ensure_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace Core::Systems::Placement {

namespace {

bool HoldsItemOf(const std::vector<InventoryEntity*>& items,
                 const InventoryScriptableEntity* data) {
    return std::any_of(items.begin(), items.end(), [data](const InventoryEntity* item) {
        return item->hasAsset() && item->asset()->Value == data;
    });
}

}  // namespace

ItemsStorageEnsureSystem::ItemsStorageEnsureSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(PlacementMatcher::AllOf(
          {PlacementMatcher::ItemsStorage(), PlacementMatcher::ItemsStorageEnsure()}))),
      _contexts(contexts) {}

bool ItemsStorageEnsureSystem::Filter(PlacementEntity* entity) {
    return entity->hasItemsStorage() && entity->hasItemsStorageEnsure();
}

void ItemsStorageEnsureSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        const auto& ensured = placement->itemsStorageEnsure()->Items;
        if (ensured == nullptr) {
            continue;
        }
        // New items are gathered in a copy, so the storage is replaced once at the end, not once
        // per item.
        std::vector<InventoryEntity*> items = placement->itemsStorage()->Items;
        bool added = false;
        for (const InventoryScriptableEntity* data : *ensured) {
            // Items added in this loop count too, so a template listed twice still yields one
            // item.
            if (data == nullptr || HoldsItemOf(items, data)) {
                continue;
            }
            InventoryEntity& item = *_contexts.inventory().CreateEntity();
            data->Setup(item);
            // HoldsItemOf compares this asset, so it has to be set for later passes to recognise
            // the item.
            item.AddAsset(data);
            item.isReadyToOrder(true);
            // The link back to the placement is what CleanupStorageDestroyedItemSystem follows to
            // take the item out again.
            item.AddStorage(placement);
            items.push_back(&item);
            added = true;
        }
        // Replacing the storage can trigger this system again; that pass finds nothing missing and
        // stops here.
        if (added) {
            placement->ReplaceItemsStorage(std::move(items), placement->itemsStorage()->Capacity);
        }
    }
}

}  // namespace Core::Systems::Placement
