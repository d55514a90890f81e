/*
 * Keeps lookup, affordability and payment of a balance in one place for the command systems, which
 * call them in that order.
 */
#include "tavern/systems/command/wallet.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "model/core_entity_indices.hpp"
#include "tavern/formulas/payment_rules.hpp"

namespace Core::Systems::Command {

InventoryEntity* Wallet::Find(Contexts& contexts, const PlayerEntity& player,
                              const InventoryScriptableEntity* currency) {
    if (currency == nullptr) {
        return nullptr;
    }
    return Components::ContextExtensions::GetEntityWithPrimaryItem(contexts.inventory(), player,
                                                                   *currency);
}

// Accepts nullptr, so the result of Find can be passed straight in.
bool Wallet::Covers(const InventoryEntity* wallet, Types::CurrencyNumber price) {
    return wallet != nullptr && wallet->hasCurrency() &&
           Formulas::Pays(wallet->currency()->Value, price);
}

// Tests nothing itself: the wallet must hold a currency component and have passed Covers for this
// price.
void Wallet::Pay(InventoryEntity& wallet, Types::CurrencyNumber price) {
    wallet.ReplaceCurrency(Types::CurrencyNumber(wallet.currency()->Value.Value() - price.Value()));
}

}  // namespace Core::Systems::Command
