#include "tavern/systems/cards/destruct_item_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "tavern/price_info.hpp"
#include "tavern/systems/cards/equipment_fitting.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Core::Systems::Command {

namespace {

// The copies an item stands for: its Count, or one for a piece without a count.
std::int32_t Copies(const InventoryEntity& item) {
    return item.hasCount() ? item.count()->Value : 1;
}

}  // namespace

DestructItemSystem::DestructItemSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::DestructItem(), true) {}

bool DestructItemSystem::Check(CommandEntity& command) {
    const auto& destruct = *command.destructItem();
    const InventoryEntity* item = destruct.Item;
    if (destruct.Count < 1 || item == nullptr || !item->isEnabled() || item->isDestroyed() ||
        !item->hasPlayer() || item->player()->Entity != &ActingPlayer(command)) {
        return false;
    }
    if (!item->hasRarity() || item->rarity()->Value == nullptr || !item->HasFuseValue() ||
        item->FuseValue().Currency == nullptr) {
        return false;
    }
    // A card keeps at least one copy.
    return !item->hasUnit() || Copies(*item) - destruct.Count > 0;
}

bool DestructItemSystem::Carry(CommandEntity& command) {
    auto& destruct = *command.destructItem();
    InventoryEntity& item = *destruct.Item;
    const std::int32_t fused = std::min(destruct.Count, Copies(item));
    // What was really fused, for whoever counts fusions (an equipment piece is one, whatever
    // the command asked); written in place, as the command is not news for anyone's view.
    destruct.Count = fused;
    const PriceInfo value = item.FuseValue();
    CurrencyGain::Give(_contexts, ActingPlayer(command), *value.Currency,
                       value.Amount.Value() * fused);
    if (item.hasUnit()) {
        item.ReplaceCount(Copies(item) - fused);
    } else {
        EquipmentFitting::TakeOff(item);
        item.isDestroyed(true);
    }
    return true;
}

}  // namespace Core::Systems::Command
