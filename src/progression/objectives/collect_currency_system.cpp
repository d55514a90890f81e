/*
 * Adds each currency gain to the matching open objectives of the player who received it. The
 * collector and Filter share one matcher, so a gain that lost a component before the batch runs is
 * dropped.
 */
#include "progression/objectives/collect_currency_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "progression/objectives/objective_progress.hpp"

namespace Objectives::Systems {

namespace {

const ecs::Matcher& Gain() {
    static const ecs::Matcher matcher =
        InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Player(),
                                 InventoryMatcher::Currency(), InventoryMatcher::Give()});
    return matcher;
}

}  // namespace

CollectCurrencySystem::CollectCurrencySystem(Contexts& contexts)
    : ReactiveSystem(contexts.inventory().CreateCollector(Gain())),
      _open(contexts.objective().GetGroup(
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Player(), ObjectiveMatcher::CollectCurrency()})
              .NoneOf({ObjectiveMatcher::Complete()}))) {}

bool CollectCurrencySystem::Filter(InventoryEntity* entity) {
    return entity->isEnabled() && Gain().Matches(*entity);
}

void CollectCurrencySystem::Execute(std::vector<InventoryEntity*>& entities) {
    for (InventoryEntity* gain : entities) {
        const InventoryScriptableEntity* currency = gain->asset()->Value;
        const PlayerEntity* owner = gain->player()->Entity;
        const Core::Types::CurrencyNumber amount = gain->currency()->Value;
        // Taken anew for each gain: completing an objective removes it from _open, so a copy is
        // looped over, and the next gain no longer sees the finished one.
        _snapshot.assign(_open.begin(), _open.end());
        for (ObjectiveEntity* objective : _snapshot) {
            const auto& task = *objective->collectCurrency();
            // Currencies and owners are compared by pointer, so it must be the very same asset and
            // player entity.
            if (task.Currency != currency || objective->player()->Entity != owner) {
                continue;
            }
            // Goal and current are copied out before the component behind `task` is replaced. With
            // 80 of 100 collected, a gain of 50 gives min(130, 100) = 100, which completes the
            // objective below.
            const Core::Types::CurrencyNumber goal = task.Amount;
            const Core::Types::CurrencyNumber current =
                std::min(Core::Types::CurrencyNumber(task.Current.Value() + amount.Value()), goal);
            objective->ReplaceCollectCurrency(current, goal, currency);
            objective->ReplaceProgress(ObjectiveProgress::Fraction(current.Value(), goal.Value()));
            if (goal <= current) {
                objective->isComplete(true);
            }
        }
    }
    _snapshot.clear();
}

}  // namespace Objectives::Systems
