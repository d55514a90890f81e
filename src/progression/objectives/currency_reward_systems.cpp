/*
 * Works out the currency that a newly initialised objective pays. Two systems set the base reward,
 * one from the tavern's income and one from the existing amount and the level, each selected by
 * its own flag component. The third multiplies the stored reward of a complicated objective. All
 * three replace the same currency-reward component, so the multiplier acts on a base value only if
 * it runs after the system that sets it.
 */
#include "progression/objectives/currency_reward_systems.hpp"

#include "gen/contexts.hpp"
#include "progression/objectives/currency_scaling.hpp"
#include "progression/objectives/objectives_config.hpp"

namespace Objectives::Systems {

using Core::Types::CurrencyNumber;

// The matcher does not ask for CollectCurrency, so SetUp has to test for it before reading the
// currency.
CalcCurrencyRewardSystem::CalcCurrencyRewardSystem(Contexts& contexts)
    : MatchedObjectiveSystem(
          contexts.objective(),
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Init(), ObjectiveMatcher::Player(),
                                   ObjectiveMatcher::CurrencyReward(),
                                   ObjectiveMatcher::CurrencyRewardFromCollected()})),
      _contexts(contexts) {}

void CalcCurrencyRewardSystem::SetUp(ObjectiveEntity& objective) {
    // The content check pairs the flag with a currency to collect; without one there is no
    // currency to pay in.
    if (!objective.hasCollectCurrency()) {
        return;
    }
    // Both the item and the amount set earlier are overwritten. An income of 10 at level 1 pays 10
    // x 50 = 500, and each further level adds one more income. With no profitable placement the
    // reward is 0.
    objective.ReplaceCurrencyReward(
        objective.collectCurrency()->Currency,
        CurrencyNumber(CurrencyScaling::Income(_contexts) * (objective.ComplexityLevel() + 49.0)));
}

CalcCurrencyRewardFromLevelSystem::CalcCurrencyRewardFromLevelSystem(
    Contexts& contexts, const Scriptables::ObjectivesConfig& config)
    : MatchedObjectiveSystem(
          contexts.objective(),
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Init(), ObjectiveMatcher::Player(),
                                   ObjectiveMatcher::CurrencyReward(),
                                   ObjectiveMatcher::CurrencyRewardFromLevel()})),
      _config(config) {}

void CalcCurrencyRewardFromLevelSystem::SetUp(ObjectiveEntity& objective) {
    const auto& reward = *objective.currencyReward();
    // The item stays and only the amount grows. At level 1 both formulas multiply by 1, so the
    // amount is unchanged.
    objective.ReplaceCurrencyReward(
        reward.Item, CurrencyScaling::RewardFromLevel(reward.Amount, _config.RewardExpBase(),
                                                      objective.ComplexityLevel()));
}

ComplicatedCurrencyRewardSystem::ComplicatedCurrencyRewardSystem(Contexts& contexts)
    : MatchedObjectiveSystem(
          contexts.objective(),
          ObjectiveMatcher::AllOf({ObjectiveMatcher::Init(), ObjectiveMatcher::Complicate(),
                                   ObjectiveMatcher::CurrencyReward()})) {}

void ComplicatedCurrencyRewardSystem::SetUp(ObjectiveEntity& objective) {
    const auto& reward = *objective.currencyReward();
    // RewardAmount is separate from the factor applied to the requirement, so effort and pay can
    // grow differently.
    objective.ReplaceCurrencyReward(
        reward.Item, CurrencyNumber(reward.Amount.Value() * objective.complicate()->RewardAmount));
}

}  // namespace Objectives::Systems
