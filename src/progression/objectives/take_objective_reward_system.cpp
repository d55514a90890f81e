/*
 * Carries out the command by which a player collects a finished objective. Check guards the
 * pointer and the state that Carry then uses without looking again. Carry creates the item entity,
 * hands the currency to CurrencyGain, marks the objective destroyed and last updates the owner's
 * ObjectivesProgress.
 */
#include "progression/objectives/take_objective_reward_system.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "model/contexts_extensions.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Objectives::Systems {

TakeObjectiveRewardSystem::TakeObjectiveRewardSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::TakeObjectiveReward(), true) {}

bool TakeObjectiveRewardSystem::Check(CommandEntity& command) {
    const ObjectiveEntity* objective = command.takeObjectiveReward()->Entity;
    return objective != nullptr && objective->isEnabled() && objective->isComplete() &&
           !objective->isDestroyed();
}

bool TakeObjectiveRewardSystem::Carry(CommandEntity& command) {
    ObjectiveEntity& objective = *command.takeObjectiveReward()->Entity;
    PlayerEntity& owner = ActingPlayer(command);
    // Either reward may be absent; an objective with neither is still taken and still counts
    // towards its group.
    if (objective.hasReward() && objective.reward()->Item != nullptr) {
        InventoryEntity& gain = *Core::Components::ContextsExtensions::CreateEntity(
            _contexts.inventory(), owner, *objective.reward()->Item);
        gain.ReplaceCount(objective.reward()->Count);
        gain.isGive(true);
    }
    if (objective.hasCurrencyReward() && objective.currencyReward()->Item != nullptr) {
        Core::Systems::CurrencyGain::Give(_contexts, owner, *objective.currencyReward()->Item,
                                          objective.currencyReward()->Amount.Value());
    }
    objective.isDestroyed(true);
    const ObjectiveGroup* group = objective.hasAsset() && objective.asset()->Value != nullptr
                                      ? objective.asset()->Value->Group()
                                      : nullptr;
    if (group != nullptr && owner.hasObjectivesProgress()) {
        // This is a copy; the change reaches the player only through ReplaceObjectivesProgress
        // below.
        auto levels = owner.objectivesProgress()->Levels;
        // A group missing from the map counts as level 1, so its first take inserts 1 and the
        // increment stores 2. A group already at 4 goes to 5.
        auto [entry, added] = levels.try_emplace(group, 1);
        ++entry->second;
        owner.ReplaceObjectivesProgress(std::move(levels));
    }
    return true;
}

}  // namespace Objectives::Systems
