/*
 * Sums the ProcessRate values of a batch of units into the currency of a single wallet item, which
 * is asked of the currency provider on each run.
 */
#include "tavern/systems/rewards/process_rate_system.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "tavern/providers/i_currency_provider.hpp"

namespace Core::Systems::Unit {

ProcessRateSystem::ProcessRateSystem(Contexts& contexts,
                                     Services::ICurrencyProvider& currencyProvider)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::ProcessRate())),
      _currencyProvider(currencyProvider) {}

bool ProcessRateSystem::Filter(UnitEntity* entity) {
    return entity->hasProcessRate();
}

void ProcessRateSystem::Execute(std::vector<UnitEntity*>& entities) {
    InventoryEntity* wallet = _currencyProvider.ReviewsCurrencyItem();
    // Without an enabled wallet the method returns before reading a rate, so this batch credits
    // nothing.
    if (wallet == nullptr || !wallet->isEnabled()) {
        return;
    }
    // A wallet without Currency counts as 0. With 10 in the wallet and units rated 2 and 3, one
    // replacement writes 15.
    double reviews = wallet->hasCurrency() ? wallet->currency()->Value.Value() : 0.0;
    for (const UnitEntity* unit : entities) {
        reviews += unit->processRate()->Value.Value();
    }
    wallet->ReplaceCurrency(Types::CurrencyNumber(reviews));
}

}  // namespace Core::Systems::Unit
