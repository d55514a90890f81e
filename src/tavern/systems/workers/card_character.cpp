/*
 * Gets from an item template to a unit in two lookups: player and template lead to a card, and the
 * card leads to the unit whose CardItem it is. FindOrMake sets CardItem on a unit it creates,
 * which is how a later call for the same card finds that unit again.
 */
#include "tavern/systems/workers/card_character.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "model/core_entity_indices.hpp"

namespace Core::Systems::Command {

InventoryEntity* CardCharacter::FindCard(Contexts& contexts, const PlayerEntity& player,
                                         const InventoryScriptableEntity& unitItem) {
    for (InventoryEntity* card : Components::ContextExtensions::GetEntitiesWithAssetItem(
             contexts.inventory(), player, unitItem)) {
        // Requiring a unit template here is what lets FindOrMake dereference the asset of a card
        // returned by this method.
        if (card->hasUnit() && card->unit()->Asset != nullptr) {
            return card;
        }
    }
    return nullptr;
}

UnitEntity& CardCharacter::FindOrMake(Contexts& contexts, InventoryEntity& card) {
    if (UnitEntity* unit =
            Components::ContextExtensions::GetEntityWithCardItem(contexts.unit(), card)) {
        if (!unit->hasGameObject() && unit->hasAsset() && unit->asset()->Value != nullptr) {
            unit->AddGameObject(unit->asset()->Value->GameObjectTarget);
        }
        return *unit;
    }
    const UnitScriptableEntity& data = *card.unit()->Asset;
    UnitEntity& unit = *contexts.unit().CreateEntity();
    // Asset and CardItem are in place by the time Setup runs on the new unit.
    unit.AddAsset(&data);
    unit.AddCardItem(&card);
    data.Setup(unit);
    return unit;
}

void CardCharacter::ReplaceWorkerWithItself(UnitEntity& unit) {
    // A unit without Worker is left alone; this call never makes a unit a worker.
    if (unit.hasWorker()) {
        unit.ReplaceComponent(UnitComponentsLookup::Worker, unit.worker());
    }
}

}  // namespace Core::Systems::Command
