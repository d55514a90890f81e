/*
 * Follows the links from unit to card to player, giving up with nullptr at the first one missing.
 */
#include "tavern/systems/rewards/card_owner.hpp"

#include "gen/inventory.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace Core::Systems {

PlayerEntity* CardOwner(const UnitEntity& unit) {
    if (!unit.hasCardItem()) {
        return nullptr;
    }
    const InventoryEntity* card = unit.cardItem()->Item;
    // A unit may still point at a card that is no longer enabled.
    if (card == nullptr || !card->isEnabled() || !card->hasPlayer()) {
        return nullptr;
    }
    PlayerEntity* owner = card->player()->Entity;
    return owner != nullptr && owner->isEnabled() ? owner : nullptr;
}

}  // namespace Core::Systems
