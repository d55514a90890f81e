/*
 * Sells a placement one item-making rank. Check demands a rank below the template's maximum, a
 * non-empty price list and a wallet that covers the price; Carry raises the rank, pays the current
 * price and puts up the next one. Carry relies on Check for the pointers and components it
 * dereferences.
 */
#include "tavern/systems/capacity/upgrade_items_making_capacity_system.hpp"

#include <algorithm>
#include <cstddef>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradeItemsMakingCapacitySystem::UpgradeItemsMakingCapacitySystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeItemsMakingCapacity(), false) {}

bool UpgradeItemsMakingCapacitySystem::Check(CommandEntity& command) {
    const PlacementEntity* placement = command.upgradeItemsMakingCapacity()->Target;
    if (placement == nullptr || !placement->isEnabled() || !placement->hasItemMakingRank() ||
        !placement->hasItemMakingRankPrice() || !placement->hasAsset() ||
        placement->asset()->Value == nullptr) {
        return false;
    }
    const PlacementScriptableEntity& data = *placement->asset()->Value;
    // Without rank prices there is no price to put on the next upgrade.
    if (placement->itemMakingRank()->Value >= data.MakingItemsMaxRank() ||
        data.MakingItemsRankPrices().empty()) {
        return false;
    }
    const auto& price = *placement->itemMakingRankPrice();
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradeItemsMakingCapacitySystem::Carry(CommandEntity& command) {
    PlacementEntity& placement = *command.upgradeItemsMakingCapacity()->Target;
    const std::int32_t rank = placement.itemMakingRank()->Value;
    const auto price = *placement.itemMakingRankPrice();
    const auto& prices = placement.asset()->Value->MakingItemsRankPrices();

    placement.ReplaceItemMakingRank(rank + 1);
    Wallet::Pay(*Wallet::Find(_contexts, ActingPlayer(command), price.Currency), price.Amount);
    const auto last = static_cast<std::int32_t>(prices.size()) - 1;
    // Here rank is the value before the raise. With three prices, rank 1 takes entry 0, rank 2
    // entry 1, and rank 5 stays on entry 2; rank 0 gives -1 and is lifted to entry 0. An empty
    // list would still be indexed at 0, which is why Check refuses it.
    const PriceInfo& next = prices[static_cast<std::size_t>(std::max(0, std::min(last, rank - 1)))];
    placement.ReplaceItemMakingRankPrice(next.Amount, next.Currency, 0);
    return true;
}

}  // namespace Core::Systems::Command
