/*
 * Picks the inventory entities that carry Player, Unit and PrimaryItem together, and ranks them by
 * rarity level, with 0 used when the rarity is absent or null.
 */
#include "ui/meta/cards/ui_characters.hpp"

#include "tavern/rarity_type.hpp"

namespace UI {

ecs::Group<InventoryEntity>& UICharacters::Group() {
    return contexts().inventory().GetGroup(InventoryMatcher::AllOf(
        {InventoryMatcher::Player(), InventoryMatcher::Unit(), InventoryMatcher::PrimaryItem()}));
}

int CardRarityOrder(const InventoryEntity& card) {
    return card.hasRarity() && card.rarity()->Value != nullptr ? card.rarity()->Value->Level() : 0;
}

int UICharacters::SortOrder(InventoryEntity* card) {
    return CardRarityOrder(*card);
}

}  // namespace UI
