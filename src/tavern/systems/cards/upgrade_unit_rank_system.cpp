/*
 * Raises a character card's rank by spending the duplicates stacked in its own Count, so no other
 * entity is touched.
 */
#include "tavern/systems/cards/upgrade_unit_rank_system.hpp"

#include "gen/contexts.hpp"

namespace Core::Systems::Command {

UpgradeUnitRankSystem::UpgradeUnitRankSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeUnitRank(), true),
      _cards(contexts.inventory().GetGroup(
          InventoryMatcher::AllOf({InventoryMatcher::Rank(), InventoryMatcher::Unit(),
                                   InventoryMatcher::Count(), InventoryMatcher::PrimaryItem()}))) {}

bool UpgradeUnitRankSystem::Check(CommandEntity& command) {
    InventoryEntity* card = command.upgradeUnitRank()->Unit;
    // Group membership comes first: it guarantees the Rank and Count read after it.
    return card != nullptr && _cards.ContainsEntity(card) &&
           card->rank()->Value < card->MaxRank() && card->count()->Value >= card->NextRankCards();
}

bool UpgradeUnitRankSystem::Carry(CommandEntity& command) {
    InventoryEntity& card = *command.upgradeUnitRank()->Unit;
    const std::int32_t rank = card.rank()->Value;
    // The count is settled before the rank, because NextRankCards depends on the rank. Rank 1 with
    // 5 copies: 5 - 3 + 1 leaves 3.
    card.ReplaceCount(card.count()->Value - card.NextRankCards() + 1);
    card.ReplaceRank(rank + 1);
    return true;
}

}  // namespace Core::Systems::Command
