/*
 * Gives the local player reviews for each successful command that takes an objective's reward. One
 * matcher serves both the collector and IsPaidTake, through which Filter drops commands lacking a
 * target player or an objective. Execute then pays for each remaining command the amount that
 * ReviewsForTake derives from the level of the objective's group.
 */
#include "progression/objectives/give_rate_from_task_system.hpp"

#include "gen/contexts.hpp"
#include "gen/objective.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Objectives::Systems {

const ecs::Matcher& GiveRateFromTaskSystem::TakenReward() {
    static const ecs::Matcher matcher =
        CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::TakeObjectiveReward(),
                               CommandMatcher::Success()});
    return matcher;
}

bool GiveRateFromTaskSystem::IsPaidTake(const CommandEntity& command) {
    // The order matters: the match proves that the player and reward components exist before their
    // pointers are read.
    return command.isEnabled() && TakenReward().Matches(command) &&
           command.player()->Target != nullptr && command.takeObjectiveReward()->Entity != nullptr;
}

GiveRateFromTaskSystem::GiveRateFromTaskSystem(Contexts& contexts,
                                               Core::Services::ICurrencyProvider& currencies)
    : ReactiveSystem(contexts.command().CreateCollector(TakenReward())),
      _contexts(contexts),
      _currencies(currencies) {}

bool GiveRateFromTaskSystem::Filter(CommandEntity* entity) {
    return IsPaidTake(*entity);
}

void GiveRateFromTaskSystem::Execute(std::vector<CommandEntity*>& entities) {
    PlayerEntity* local = _contexts.player().localEntity();
    const InventoryScriptableEntity* reviews = _currencies.ReviewsCurrencyAsset();
    // Without a local player or a reviews item, the whole batch goes unpaid.
    if (local == nullptr || reviews == nullptr) {
        return;
    }
    for (CommandEntity* command : entities) {
        Core::Systems::CurrencyGain::Give(_contexts, *local, *reviews, ReviewsForTake(*command));
    }
}

// The command must already have passed IsPaidTake, since the objective and the target player are
// dereferenced here without a check.
double GiveRateFromTaskSystem::ReviewsForTake(const CommandEntity& command) {
    const ObjectiveEntity& objective = *command.takeObjectiveReward()->Entity;
    const ObjectiveGroup* group = objective.hasAsset() && objective.asset()->Value != nullptr
                                      ? objective.asset()->Value->Group()
                                      : nullptr;
    // The group's level was raised by the take in this frame.
    const std::int32_t level =
        group != nullptr ? command.player()->Target->GetObjectiveGroupLevel(group) - 1 : 1;
    // A group that now stands at level 4 was at 3 before the take, so the value for 3 is paid.
    return ValueFromRank(level);
}

}  // namespace Objectives::Systems
