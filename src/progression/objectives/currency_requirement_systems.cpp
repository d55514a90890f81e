/*
 * Rewrites the currency amount that a newly initialised objective asks for, in two passes that
 * both go through ReplaceCollectCurrency. The first scales the amount by complexity level for
 * objectives with a player. The second multiplies the amount it finds by the complication's
 * factor. The order matters: the level formula adds fixed steps, so multiplying first would give a
 * different total.
 */
#include "progression/objectives/currency_requirement_systems.hpp"

#include "gen/contexts.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "progression/objectives/currency_scaling.hpp"
#include "progression/objectives/objectives_config.hpp"

namespace Objectives::Systems {

using Core::Types::CurrencyNumber;

CalcCurrencyRequirementsSystem::CalcCurrencyRequirementsSystem(
    Contexts& contexts, const Scriptables::ObjectivesConfig& config)
    : MatchedObjectiveSystem(
          contexts.objective(),
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Init(), ObjectiveMatcher::Player(),
                                   ObjectiveMatcher::CollectCurrency()})),
      _config(config) {}

void CalcCurrencyRequirementsSystem::SetUp(ObjectiveEntity& objective) {
    const std::int32_t level = objective.ComplexityLevel();
    // Level 1 leaves the component exactly as it was, its Current included. Other levels reach the
    // replacement below, which restarts Current at 0.
    if (level == 1) {
        return;
    }
    const auto& task = *objective.collectCurrency();
    const ObjectiveScriptableEntity* data =
        objective.hasAsset() ? objective.asset()->Value : nullptr;
    // An objective without a template gets increments of 0, so only the exponential base can raise
    // its amount.
    const std::int32_t a = data != nullptr ? data->CurrencyCollectIncreaseA() : 0;
    const std::int32_t b = data != nullptr ? data->CurrencyCollectIncreaseB() : 0;
    const double amount = CurrencyScaling::Requirement(task.Amount.Value(), a, b,
                                                       _config.RequirementsExpBase(), level);
    objective.ReplaceCollectCurrency(CurrencyNumber(0), CurrencyNumber(amount), task.Currency);
}

ComplicatedCollectCurrencySystem::ComplicatedCollectCurrencySystem(Contexts& contexts)
    : MatchedObjectiveSystem(
          contexts.objective(),
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Init(), ObjectiveMatcher::Complicate(),
                                   ObjectiveMatcher::CollectCurrency()})) {}

void ComplicatedCollectCurrencySystem::SetUp(ObjectiveEntity& objective) {
    const auto& task = *objective.collectCurrency();
    // Current is carried over and only the target changes: an amount of 200 with a factor of 1.5
    // becomes 300.
    objective.ReplaceCollectCurrency(
        task.Current, CurrencyNumber(task.Amount.Value() * objective.complicate()->Amount),
        task.Currency);
}

}  // namespace Objectives::Systems
