/*
 * Wraps an amount in a fresh inventory item flagged Give and returns it; no wallet is changed
 * here, so two calls for one owner make two items.
 */
#include "tavern/systems/rewards/currency_gain.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/contexts_extensions.hpp"

namespace Core::Systems {

InventoryEntity& CurrencyGain::Give(Contexts& contexts, PlayerEntity& owner,
                                    const InventoryScriptableEntity& currency, double amount) {
    InventoryEntity& gain =
        *Components::ContextsExtensions::CreateEntity(contexts.inventory(), owner, currency);
    gain.ReplaceCurrency(Types::CurrencyNumber(amount));
    gain.isGive(true);
    return gain;
}

}  // namespace Core::Systems
