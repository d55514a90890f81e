/*
 * Carries out the removal that other inventory systems only request by setting the Destroyed flag
 * on an item.
 */
#include "tavern/systems/inventory/destroy_item_system.hpp"

namespace Core::Systems::Inventory {

DestroyItemSystem::DestroyItemSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.inventory().GetGroup(InventoryMatcher::Destroyed())) {}

void DestroyItemSystem::Clean(InventoryEntity& entity) {
    entity.Destroy();
}

}  // namespace Core::Systems::Inventory
