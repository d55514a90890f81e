/*
 * Unlinks destroyed items from their storage on both sides: the placement's list loses the item,
 * and the item loses its Storage component.
 */
#include "tavern/systems/inventory/cleanup_storage_destroyed_item_system.hpp"

#include <algorithm>
#include <vector>

#include "gen/placement.hpp"

namespace Core::Systems::Inventory {

CleanupStorageDestroyedItemSystem::CleanupStorageDestroyedItemSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.inventory().GetGroup(
          InventoryMatcher::AllOf({InventoryMatcher::Storage(), InventoryMatcher::Destroyed()}))) {}

void CleanupStorageDestroyedItemSystem::Clean(InventoryEntity& item) {
    PlacementEntity* placement = item.storage()->Target;
    // With the placement gone or its storage removed, only the item's own link is left to drop.
    if (placement != nullptr && placement->isEnabled() && placement->hasItemsStorage()) {
        // Edits a copy, so the change reaches the placement through ReplaceItemsStorage and not
        // unnoticed in place.
        std::vector<InventoryEntity*> items = placement->itemsStorage()->Items;
        const auto found = std::find(items.begin(), items.end(), &item);
        if (found != items.end()) {
            items.erase(found);
        }
        placement->ReplaceItemsStorage(std::move(items), placement->itemsStorage()->Capacity);
    }
    item.RemoveStorage();
}

}  // namespace Core::Systems::Inventory
