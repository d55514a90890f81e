/*
 * Sells a placement one more worker slot. Check passes only an enabled placement below its worker
 * limit whose price the acting player's wallet covers; Carry then raises the capacity and pays,
 * relying on Check for what it dereferences. The price component is left as it is.
 */
#include "tavern/systems/capacity/upgrade_workers_capacity_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradeWorkersCapacitySystem::UpgradeWorkersCapacitySystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeWorkersCapacity(), true) {}

bool UpgradeWorkersCapacitySystem::Check(CommandEntity& command) {
    const PlacementEntity* placement = command.upgradeWorkersCapacity()->Target;
    if (placement == nullptr || !placement->isEnabled() || !placement->hasWorkers() ||
        !placement->hasWorkersCapacityPrice() || !placement->hasAsset() ||
        placement->asset()->Value == nullptr) {
        return false;
    }
    if (placement->workers()->Capacity >= placement->asset()->Value->WorkersLimit()) {
        return false;
    }
    const PriceInfo& price = placement->workersCapacityPrice()->Price;
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradeWorkersCapacitySystem::Carry(CommandEntity& command) {
    PlacementEntity& placement = *command.upgradeWorkersCapacity()->Target;
    const PriceInfo price = placement.workersCapacityPrice()->Price;
    // The workers are handed back unchanged and only the capacity moves: with a limit of 3, a
    // purchase at 2 gives 3, and the next Check refuses.
    placement.ReplaceWorkers(placement.workers()->Units, placement.workers()->Capacity + 1);
    Wallet::Pay(*Wallet::Find(_contexts, ActingPlayer(command), price.Currency), price.Amount);
    return true;
}

}  // namespace Core::Systems::Command
