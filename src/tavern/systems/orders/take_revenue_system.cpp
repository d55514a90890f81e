/*
 * Moves a placement's collected revenue to the acting player. Check confirms the revenue and the
 * currency asset, and Carry dereferences both without further tests.
 */
#include "tavern/systems/orders/take_revenue_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "tavern/providers/i_currency_provider.hpp"
#include "tavern/systems/rewards/currency_gain.hpp"

namespace Core::Systems::Command {

TakeRevenueSystem::TakeRevenueSystem(Contexts& contexts,
                                     Services::ICurrencyProvider& currencyProvider)
    : CommandSystem(contexts, CommandMatcher::TakeRevenue(), true),
      _currencyProvider(currencyProvider) {}

bool TakeRevenueSystem::Check(CommandEntity& command) {
    const PlacementEntity* placement = command.takeRevenue()->Target;
    // Without a currency asset the command is refused and the revenue stays at the placement.
    return placement != nullptr && placement->isEnabled() && placement->hasRevenue() &&
           _currencyProvider.SoftCurrencyAssetPrimary() != nullptr;
}

bool TakeRevenueSystem::Carry(CommandEntity& command) {
    PlacementEntity& placement = *command.takeRevenue()->Target;
    CurrencyGain::Give(_contexts, ActingPlayer(command),
                       *_currencyProvider.SoftCurrencyAssetPrimary(),
                       placement.revenue()->Amount.Value());
    // Removal comes after the amount has been read and paid. It takes away the whole component, so
    // hasRevenue fails until new revenue is added.
    placement.RemoveRevenue();
    return true;
}

}  // namespace Core::Systems::Command
