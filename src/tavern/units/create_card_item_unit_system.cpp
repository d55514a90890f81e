/*
 * Reacts to primary unit cards without a TargetUnit, finds or creates the unit for each, and links
 * the two both ways: CardItem on the unit, TargetUnit on the card.
 */
#include "tavern/units/create_card_item_unit_system.hpp"

#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"

namespace Core::Systems::Unit {

CreateCardItemUnitSystem::CreateCardItemUnitSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(
          InventoryMatcher::AllOf({InventoryMatcher::Unit(), InventoryMatcher::PrimaryItem()})
              .NoneOf({InventoryMatcher::TargetUnit()}))),
      _contexts(contexts) {}

bool CreateCardItemUnitSystem::Filter(InventoryEntity* entity) {
    return entity->hasUnit() && entity->isPrimaryItem() && !entity->hasTargetUnit();
}

void CreateCardItemUnitSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* item : entities) {
        // A unit that already refers to this card is reused, so a card that lost its TargetUnit
        // does not get a second unit.
        UnitEntity* unit =
            Components::ContextExtensions::GetEntityWithCardItem(_contexts.unit(), *item);
        if (unit == nullptr) {
            const UnitScriptableEntity* asset = item->unit()->Asset;
            unit = _contexts.unit().CreateEntity();
            unit->AddAsset(asset);
            if (asset != nullptr) {
                asset->Setup(*unit);
            }
            // Setup may have set a GameObject; only the component is dropped, no object is
            // destroyed.
            if (unit->hasGameObject()) {
                unit->RemoveGameObject();
            }
            unit->AddCardItem(item);
        }
        // This also takes the card out of the collected group.
        item->ReplaceTargetUnit(unit);
    }
}

}  // namespace Core::Systems::Unit
