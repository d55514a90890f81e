/*
 * Turns ProcessWorkReward on a unit into a currency gain for the owner of the unit's card. The
 * currency is fetched once per batch. Each worker with an owner then gets a Give item of its own,
 * with the amount passed on unchanged.
 */
#include "tavern/systems/rewards/process_work_reward_system.hpp"

#include "gen/contexts.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rewards/card_owner.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Core::Systems::Unit {

ProcessWorkRewardSystem::ProcessWorkRewardSystem(Contexts& contexts,
                                                 Services::ICurrencyProvider& currencyProvider)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::ProcessWorkReward())),
      _contexts(contexts),
      _currencyProvider(currencyProvider) {}

bool ProcessWorkRewardSystem::Filter(UnitEntity* entity) {
    return entity->hasProcessWorkReward();
}

void ProcessWorkRewardSystem::Execute(std::vector<UnitEntity*>& entities) {
    const InventoryScriptableEntity* currency = _currencyProvider.SoftCurrencyAssetSecondary();
    // Give needs a currency to make the item from, so without one the whole batch is skipped.
    if (currency == nullptr) {
        return;
    }
    for (UnitEntity* worker : entities) {
        // A worker without a card owner is passed over, and the rest of the batch is still paid.
        if (PlayerEntity* owner = CardOwner(*worker)) {
            CurrencyGain::Give(_contexts, *owner, *currency,
                               worker->processWorkReward()->Value.Value());
        }
    }
}

}  // namespace Core::Systems::Unit
