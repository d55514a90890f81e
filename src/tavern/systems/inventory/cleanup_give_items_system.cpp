/*
 * Takes the Give flag off each inventory entity in the flagged group, which also removes the
 * entity from that group.
 */
#include "tavern/systems/inventory/cleanup_give_items_system.hpp"

namespace Core::Systems::Inventory {

CleanupGiveItemsSystem::CleanupGiveItemsSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.inventory().GetGroup(InventoryMatcher::Give())) {}

void CleanupGiveItemsSystem::Clean(InventoryEntity& entity) {
    entity.isGive(false);
}

}  // namespace Core::Systems::Inventory
