/*
 * Trades listed copies of an equipment piece for one more rank on the target. Check goes through
 * the target first and then every copy, refusing the whole command on the first unfit one, so
 * Carry can consume the list without testing it.
 */
#include "tavern/systems/cards/upgrade_item_rank_system.hpp"

#include <unordered_set>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "tavern/systems/cards/equipment_fitting.hpp"

namespace Core::Systems::Command {

UpgradeItemRankSystem::UpgradeItemRankSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::UpgradeItemRank(), true) {}

bool UpgradeItemRankSystem::Check(CommandEntity& command) {
    const auto& upgrade = *command.upgradeItemRank();
    const InventoryEntity* target = upgrade.Target;
    if (target == nullptr || !target->isEnabled() || target->isDestroyed() || !target->hasAsset() ||
        target->asset()->Value == nullptr || target->asset()->Value->Slot() == nullptr ||
        !target->hasRank() || target->rank()->Value >= target->MaxRank()) {
        return false;
    }
    const PlayerEntity* player = &ActingPlayer(command);
    // Each copy may count once only; a piece listed twice would otherwise fill two places towards
    // the required number.
    std::unordered_set<const InventoryEntity*> seen;
    for (const InventoryEntity* copy : upgrade.MergeItems) {
        // The target would consume itself.
        if (copy == nullptr || copy == target || !seen.insert(copy).second) {
            return false;
        }
        // Templates are compared by pointer, so a copy must share the target's very asset.
        if (!copy->isEnabled() || copy->isDestroyed() || !copy->hasAsset() ||
            copy->asset()->Value != target->asset()->Value || !copy->hasPlayer() ||
            copy->player()->Entity != player) {
            return false;
        }
    }
    // The number is a minimum. A rank 1 target needs 3 copies, and if 5 are listed all 5 are
    // consumed.
    return static_cast<std::int32_t>(upgrade.MergeItems.size()) >= target->NextRankCards();
}

bool UpgradeItemRankSystem::Carry(CommandEntity& command) {
    const auto& upgrade = *command.upgradeItemRank();
    InventoryEntity& target = *upgrade.Target;
    target.ReplaceRank(target.rank()->Value + 1);
    for (InventoryEntity* copy : upgrade.MergeItems) {
        // Taken off while the copy is still whole; the Destroyed flag then makes Check refuse it
        // for later commands.
        EquipmentFitting::TakeOff(*copy);
        copy->isDestroyed(true);
    }
    return true;
}

}  // namespace Core::Systems::Command
