/*
 * Sells levels of a placement from the price stored on it. Check requires the components that
 * Carry reads and a balance for at least one level. Carry buys through one shared step, buyLevel,
 * which moves the placement's price and level and the local balance together; the wallet is
 * written once afterwards.
 */
#include "tavern/systems/command/upgrade_placement_system.hpp"

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "tavern/formulas/payment_rules.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradePlacementSystem::UpgradePlacementSystem(Contexts& contexts,
                                               const Scriptables::CoreConfig& coreConfig)
    : CommandSystem(contexts, CommandMatcher::UpgradePlacement(), true), _coreConfig(coreConfig) {}

bool UpgradePlacementSystem::Check(CommandEntity& command) {
    const auto& upgrade = *command.upgradePlacement();
    const PlacementEntity* placement = upgrade.Target;
    // The next price steps by the template's price; the level cap also needs the rank.
    if (placement == nullptr || !placement->isEnabled() || !placement->hasPrice() ||
        !placement->hasLevel() || !placement->hasAsset() || placement->asset()->Value == nullptr) {
        return false;
    }
    // MaxLevel is consulted only for a Max command, so a placement without a rank can still be
    // raised by single levels.
    if (upgrade.Max && !placement->hasRank()) {
        return false;
    }
    const auto& price = *placement->price();
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradePlacementSystem::Carry(CommandEntity& command) {
    const auto& upgrade = *command.upgradePlacement();
    PlacementEntity& placement = *upgrade.Target;
    const InventoryScriptableEntity* currency = placement.price()->Currency;
    InventoryEntity& wallet = *Wallet::Find(_contexts, ActingPlayer(command), currency);

    double balance = wallet.currency()->Value.Value();
    Types::CurrencyNumber price = placement.price()->Amount;
    std::int32_t bought = 0;
    // Buys one level at `price` and leaves `price` at the cost of the next one. The next price is
    // computed before the level rises, and the old price is subtracted before it is overwritten.
    auto buyLevel = [&] {
        const Types::CurrencyNumber next =
            _coreConfig.GetNextPlacementPriceFromBase(placement, price);
        placement.ReplacePrice(next, currency);
        placement.ReplaceLevel(placement.level()->Value + 1);
        balance -= price.Value();
        price = next;
        ++bought;
    };
    if (!upgrade.Max) {
        buyLevel();
    } else {
        // The cap is that of the rank the placement has now; its rank follows later.
        const std::int32_t maxLevel = placement.MaxLevel();
        // Tested before the first purchase, because Check does not look at the cap. At level 9 of
        // 10 one level is bought however large the balance; at level 10 none is.
        while (placement.level()->Value < maxLevel &&
               Formulas::Pays(Types::CurrencyNumber(balance), price)) {
            buyLevel();
        }
    }
    // Returning false here leaves the wallet component unreplaced and withholds Success.
    if (bought == 0) {
        return false;
    }
    wallet.ReplaceCurrency(Types::CurrencyNumber(balance));
    return true;
}

}  // namespace Core::Systems::Command
