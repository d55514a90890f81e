/*
 * Sells a placement one more guest seat. Check passes only an enabled placement with a seat left
 * below the limit and a wallet that covers the price; Carry then adds the seat, raises the price
 * and pays. Carry dereferences what Check tested without testing it again, so it must run only
 * after Check has passed.
 */
#include "tavern/systems/capacity/upgrade_guests_capacity_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradeGuestsCapacitySystem::UpgradeGuestsCapacitySystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeGuestsCapacity(), true) {}

bool UpgradeGuestsCapacitySystem::Check(CommandEntity& command) {
    const PlacementEntity* placement = command.upgradeGuestsCapacity()->Target;
    if (placement == nullptr || !placement->isEnabled() || !placement->hasGuestsCapacityPrice() ||
        !placement->hasGuests() || !placement->hasAsset() || placement->asset()->Value == nullptr) {
        return false;
    }
    if (placement->guests()->Capacity >= placement->asset()->Value->GuestsLimit()) {
        return false;
    }
    const PriceInfo& price = placement->guestsCapacityPrice()->Price;
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradeGuestsCapacitySystem::Carry(CommandEntity& command) {
    PlacementEntity& placement = *command.upgradeGuestsCapacity()->Target;
    // A copy, because the price component is replaced before the payment: at price 10 and
    // multiplier 1.5 the component moves to 15 while the wallet still pays 10.
    const PriceInfo price = placement.guestsCapacityPrice()->Price;
    placement.ReplaceGuests(placement.guests()->Units, placement.guests()->Capacity + 1);
    const double next = price.Amount.Value() * placement.asset()->Value->PriceMultiplier();
    placement.ReplaceGuestsCapacityPrice(PriceInfo{Types::CurrencyNumber(next), price.Currency});
    Wallet::Pay(*Wallet::Find(_contexts, ActingPlayer(command), price.Currency), price.Amount);
    return true;
}

}  // namespace Core::Systems::Command
