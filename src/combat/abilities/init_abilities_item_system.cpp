/*
 * Sets the Abilities flag on inventory entities whose asset lists at least one ability.
 * UseItemSystem turns away an item that lacks this flag.
 */
#include "combat/abilities/init_abilities_item_system.hpp"

#include "gen/contexts.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace CoreAbilities::Systems {

// NoneOf leaves out items already flagged, so setting the flag in Execute does not trigger the
// system again.
InitAbilitiesItemSystem::InitAbilitiesItemSystem(Contexts& contexts)
    : ReactiveSystem(
          contexts.inventory().CreateCollector(InventoryMatcher::AllOf({InventoryMatcher::Asset()})
                                                   .NoneOf({InventoryMatcher::Abilities()}))) {}

bool InitAbilitiesItemSystem::Filter(InventoryEntity* entity) {
    // The asset is tested again because it may have changed since the item was collected.
    return entity->hasAsset() && entity->asset()->Value != nullptr &&
           !entity->asset()->Value->Abilities().empty();
}

void InitAbilitiesItemSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        item->isAbilities(true);
    }
}

}  // namespace CoreAbilities::Systems
