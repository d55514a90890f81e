/*
 * Pushes level and rank from a card to its unit; nothing flows back from unit to card. One matcher
 * serves as both trigger and filter.
 */
#include "tavern/systems/inventory/update_card_rank_level_system.hpp"

#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace Core::Systems::Inventory {

namespace {

// Requires all the components that Execute reads, so it needs no presence tests of its own.
// PrimaryItem limits the copying to an owner's stack, leaving loose gains out.
const ecs::Matcher& CardWithUnit() {
    static const ecs::Matcher matcher = InventoryMatcher::AllOf(
        {InventoryMatcher::Unit(), InventoryMatcher::PrimaryItem(), InventoryMatcher::TargetUnit(),
         InventoryMatcher::Level(), InventoryMatcher::Rank()});
    return matcher;
}

}  // namespace

UpdateCardRankLevelSystem::UpdateCardRankLevelSystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(CardWithUnit())) {}

bool UpdateCardRankLevelSystem::Filter(InventoryEntity* entity) {
    return CardWithUnit().Matches(*entity);
}

void UpdateCardRankLevelSystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* card : entities) {
        UnitEntity* unit = card->targetUnit()->Value;
        // The card keeps a plain reference; a unit that is gone has nothing to update.
        if (unit == nullptr || !unit->isEnabled()) {
            continue;
        }
        // Both values are written on each pass, whichever of them changed, so the unit ends up
        // matching the card.
        unit->ReplaceLevel(card->level()->Value);
        unit->ReplaceRank(card->rank()->Value);
    }
}

}  // namespace Core::Systems::Inventory
