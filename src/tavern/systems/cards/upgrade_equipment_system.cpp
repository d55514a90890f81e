/*
 * Sells one level of an equipment piece. Check proves the piece, its level cap and the player's
 * balance; Carry then dereferences the item, its components and the wallet without testing them
 * again. The price stored on the item is that of its next level, so each purchase also has to
 * leave the price for the following one.
 */
#include "tavern/systems/cards/upgrade_equipment_system.hpp"

#include <cmath>

#include "gen/contexts.hpp"
#include "tavern/core_config.hpp"
#include "tavern/rarity_type.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradeEquipmentSystem::UpgradeEquipmentSystem(Contexts& contexts,
                                               const Scriptables::CoreConfig& config)
    : CommandSystem(contexts, CommandMatcher::UpgradeEquipment(), true),
      _config(config),
      _items(contexts.inventory().GetGroup(
          InventoryMatcher::AllOf({InventoryMatcher::Level(), InventoryMatcher::Price()})
              .NoneOf({InventoryMatcher::Unit()}))) {}

bool UpgradeEquipmentSystem::Check(CommandEntity& command) {
    InventoryEntity* item = command.upgradeEquipment()->Item;
    // A piece fused earlier in the frame is still in the group until the cleanup.
    if (item == nullptr || !_items.ContainsEntity(item) || item->isDestroyed() ||
        !item->hasRarity() || item->rarity()->Value == nullptr) {
        return false;
    }
    const std::int32_t rank = item->hasRank() ? item->rank()->Value : 1;
    // A piece without a rank counts as rank 1. With rank 2 and 10 levels per rank the cap is 20:
    // level 19 may still rise, level 20 is refused.
    if (item->level()->Value >= rank * item->rarity()->Value->LevelsPerRank()) {
        return false;
    }
    const auto& price = *item->price();
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradeEquipmentSystem::Carry(CommandEntity& command) {
    InventoryEntity& item = *command.upgradeEquipment()->Item;
    // Copied by value, because the amount paid is also the base of the next price while the
    // component is being replaced.
    const auto price = *item.price();
    Wallet::Pay(*Wallet::Find(_contexts, ActingPlayer(command), price.Currency), price.Amount);
    item.ReplaceLevel(item.level()->Value + 1);
    // Rounded down, and the rounded price feeds the next step: with a base of 1.5, a price of 15
    // becomes 22 and then 33.
    item.ReplacePrice(
        Types::CurrencyNumber(std::floor(price.Amount.Value() * _config.ItemUpgradeExpBase())),
        price.Currency);
    return true;
}

}  // namespace Core::Systems::Command
