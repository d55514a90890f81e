/*
 * Overlays a card's values on units collected for their CardItem component. A value the card lacks
 * leaves the unit's own in place, and since the collector watches units, a later change to the
 * card alone does not bring the unit back here.
 */
#include "tavern/units/update_from_card_item_system.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"

namespace Core::Systems::Unit {

UpdateFromCardItemSystem::UpdateFromCardItemSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::CardItem())) {}

// Checked again here, as a unit may have lost its card since it was collected.
bool UpdateFromCardItemSystem::Filter(UnitEntity* entity) {
    return entity->hasCardItem();
}

void UpdateFromCardItemSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        const InventoryEntity* card = unit->cardItem()->Item;
        if (card == nullptr) {
            continue;
        }
        // Equal values are left alone so the unit's listeners hear of real changes only.
        if (card->hasLevel() &&
            (!unit->hasLevel() || unit->level()->Value != card->level()->Value)) {
            unit->ReplaceLevel(card->level()->Value);
        }
        // A rank 1 unit with a rank 3 card goes to 3.
        if (card->hasRank() && (!unit->hasRank() || unit->rank()->Value != card->rank()->Value)) {
            unit->ReplaceRank(card->rank()->Value);
        }
        if (card->hasRarity()) {
            unit->ReplaceRarity(card->rarity()->Value);
        }
    }
}

}  // namespace Core::Systems::Unit
