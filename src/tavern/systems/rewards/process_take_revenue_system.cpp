/*
 * Moves revenue from placements to card owners, one worker at a time. Each pass reads what the
 * placement holds now, pays out at most that much through CurrencyGain and writes the remainder
 * back. The next worker of the same batch therefore sees the reduced amount.
 */
#include "tavern/systems/rewards/process_take_revenue_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rewards/card_owner.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Core::Systems::Unit {

namespace {

const ecs::Matcher& Collecting() {
    static const ecs::Matcher matcher = UnitMatcher::AllOf(
        {UnitMatcher::Placement(), UnitMatcher::Worker(), UnitMatcher::ProcessTakeRevenue()});
    return matcher;
}

}  // namespace

ProcessTakeRevenueSystem::ProcessTakeRevenueSystem(Contexts& contexts,
                                                   Services::ICurrencyProvider& currencyProvider)
    : ReactiveSystem(contexts.unit().CreateCollector(Collecting())),
      _contexts(contexts),
      _currencyProvider(currencyProvider) {}

bool ProcessTakeRevenueSystem::Filter(UnitEntity* entity) {
    return Collecting().Matches(*entity);
}

void ProcessTakeRevenueSystem::Execute(std::vector<UnitEntity*>& entities) {
    const InventoryScriptableEntity* currency = _currencyProvider.SoftCurrencyAssetPrimary();
    for (UnitEntity* worker : entities) {
        PlacementEntity* placement = worker->placement()->Target;
        PlayerEntity* owner = CardOwner(*worker);
        // Skipping here, before the placement is changed, leaves its revenue where it is.
        if (currency == nullptr || owner == nullptr) {
            continue;
        }
        const bool holds =
            placement != nullptr && placement->isEnabled() && placement->hasRevenue();
        const double held = holds ? placement->revenue()->Amount.Value() : 0.0;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. Holding 30, a request for 50 pays 30, and a request for 20 pays 20 and leaves
        // 10.
        const double paid =
            std::clamp(worker->processTakeRevenue()->Amount.Value(), 0.0, std::max(held, 0.0));
        CurrencyGain::Give(_contexts, *owner, *currency, paid);
        if (holds && held - paid > 0) {
            placement->ReplaceRevenue(Types::CurrencyNumber(held - paid));
        } else if (holds) {
            // An emptied placement loses Revenue instead of keeping a 0, because
            // CheckPlacementRevenue tests for the component and not for its amount.
            placement->RemoveRevenue();
        }
    }
}

}  // namespace Core::Systems::Unit
