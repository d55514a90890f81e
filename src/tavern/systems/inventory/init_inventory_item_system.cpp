/*
 * Completes inventory entities that have an asset but no level yet. Filter lets through cards and
 * equipment, and Execute fills in whatever they lack.
 */
#include "tavern/systems/inventory/init_inventory_item_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace Core::Systems::Inventory {

namespace {

// A template with a slot marks equipment. The Asset component is read without a test, so callers
// must know it is present.
bool IsEquipment(const InventoryEntity& entity) {
    return entity.asset()->Value != nullptr && entity.asset()->Value->Slot() != nullptr;
}

}  // namespace

InitInventoryItemSystem::InitInventoryItemSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.inventory().CreateCollector(InventoryMatcher::AllOf({InventoryMatcher::Asset()})
                                                   .NoneOf({InventoryMatcher::Level()}))) {}

bool InitInventoryItemSystem::Filter(InventoryEntity* entity) {
    return entity->hasAsset() && (entity->hasUnit() || IsEquipment(*entity));
}

void InitInventoryItemSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* entity : entities) {
        // Level or rank may already be there, for example when added after the entity was
        // collected; such a value is kept.
        if (!entity->hasLevel()) {
            entity->AddLevel(1);
        }
        if (!entity->hasRank()) {
            entity->AddRank(1);
        }
        if (IsEquipment(*entity)) {
            entity->isEquipmentItem(true);
        }
    }
}

}  // namespace Core::Systems::Inventory
