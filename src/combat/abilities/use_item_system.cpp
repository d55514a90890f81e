/*
 * Carries out commands that hold both a Player and a UseItem. Filter drops those whose item or
 * target cannot be used; Execute requests the item's abilities on the target, lowers the count and
 * marks the command as a success. A dropped or skipped command gets no such mark here.
 */
#include "combat/abilities/use_item_system.hpp"

#include "combat/abilities/ability_requests.hpp"
#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"

namespace CoreAbilities::Systems {

UseItemSystem::UseItemSystem(Contexts& contexts)
    : ReactiveSystem(contexts.command().CreateCollector(
          CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::UseItem()}))),
      _contexts(contexts) {}

bool UseItemSystem::Filter(CommandEntity* entity) {
    if (!entity->hasPlayer() || !entity->hasUseItem()) {
        return false;
    }
    const InventoryEntity* item = entity->useItem()->Item;
    const UnitEntity* target = entity->useItem()->Target;
    return item != nullptr && item->isEnabled() && item->isAbilities() && item->isUseable() &&
           item->hasAsset() && item->asset()->Value != nullptr && target != nullptr &&
           target->isEnabled() && (!item->hasCount() || item->count()->Value > 0);
}

void UseItemSystem::Execute(std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        InventoryEntity& item = *command->useItem()->Item;
        // Two uses of one item in a frame: the first may have used it up.
        if (item.hasCount() && item.count()->Value <= 0) {
            // Filter tested the count before Execute began. With a count of 1 and two commands,
            // both pass it; the first brings the count to 0 and the second stops here.
            continue;
        }
        // A missing level or rank counts as 1, since AbilityUsageContext::Scale multiplies by both
        // and a 0 would wipe out the amount.
        const std::int32_t level = item.hasLevel() ? item.level()->Value : 1;
        const std::int32_t rank = item.hasRank() ? item.rank()->Value : 1;
        AbilityRequests::ApplyEach(_contexts, *command->useItem()->Target,
                                   item.asset()->Value->Abilities(), level, rank);
        // An item without a Count is not used up.
        if (item.hasCount()) {
            item.ReplaceCount(item.count()->Value - 1);
        }
        command->isSuccess(true);
    }
}

}  // namespace CoreAbilities::Systems
