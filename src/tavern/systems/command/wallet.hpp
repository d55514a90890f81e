#pragma once

#include "frame/currency_number.hpp"
#include "gen/contexts.hpp"

class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;

namespace Core::Systems::Command {

// Where the command systems take a player's balance of a currency from, and how they pay.
class Wallet {
public:
    Wallet() = delete;

    // The player's wallet of `currency`: its primary item of that template. Never another
    // player's item and never a fresh gain that is still waiting to be stacked. nullptr when
    // the player has none, or for no currency.
    static InventoryEntity* Find(Contexts& contexts, const PlayerEntity& player,
                                 const InventoryScriptableEntity* currency);

    // Whether the wallet exists, holds an amount, and the amount pays `price`
    // (Formulas::Pays: a balance equal to the price is enough, a price that is no finite
    // amount is never paid).
    static bool Covers(const InventoryEntity* wallet, Types::CurrencyNumber price);

    // Replaces the wallet's amount with the amount minus `price`.
    static void Pay(InventoryEntity& wallet, Types::CurrencyNumber price);
};

}  // namespace Core::Systems::Command
