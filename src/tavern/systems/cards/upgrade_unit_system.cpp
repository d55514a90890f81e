/*
 * Sells levels of a character card, one or as many as the balance allows. Check proves that the
 * first level is below the cap and affordable; Carry buys it unconditionally and tests only the
 * further ones. Price and level are replaced on the card at each step, while the balance is
 * tracked locally and reaches the wallet once at the end.
 */
#include "tavern/systems/cards/upgrade_unit_system.hpp"

#include "gen/contexts.hpp"
#include "tavern/core_config.hpp"
#include "tavern/formulas/payment_rules.hpp"
#include "tavern/systems/command/wallet.hpp"

namespace Core::Systems::Command {

UpgradeUnitSystem::UpgradeUnitSystem(Contexts& contexts, const Scriptables::CoreConfig& config)
    : CommandSystem(contexts, CommandMatcher::UpgradeUnit(), true),
      _config(config),
      _cards(contexts.inventory().GetGroup(
          InventoryMatcher::AllOf({InventoryMatcher::Level(), InventoryMatcher::Unit(),
                                   InventoryMatcher::PrimaryItem(), InventoryMatcher::Price()}))) {}

bool UpgradeUnitSystem::Check(CommandEntity& command) {
    InventoryEntity* card = command.upgradeUnit()->Unit;
    // Rarity and rank are not part of the group's matcher, so they are tested apart, ahead of the
    // MaxLevel call.
    if (card == nullptr || !_cards.ContainsEntity(card) || !card->hasRarity() ||
        card->rarity()->Value == nullptr || !card->hasRank()) {
        return false;
    }
    if (card->level()->Value >= card->MaxLevel()) {
        return false;
    }
    const auto& price = *card->price();
    return Wallet::Covers(Wallet::Find(_contexts, ActingPlayer(command), price.Currency),
                          price.Amount);
}

bool UpgradeUnitSystem::Carry(CommandEntity& command) {
    const auto& upgrade = *command.upgradeUnit();
    InventoryEntity& card = *upgrade.Unit;
    const InventoryScriptableEntity* currency = card.price()->Currency;
    InventoryEntity& wallet = *Wallet::Find(_contexts, ActingPlayer(command), currency);
    double balance = wallet.currency()->Value.Value();
    // The cap is the one of the card's rank now; the levels bought do not raise it.
    const std::int32_t maxLevel = card.MaxLevel();
    // The body runs at least once, as Check has already approved the first level. With Max, a
    // balance of 100 and successive prices of 30, 40 and 50, two levels are bought and 30 remains,
    // which does not pay 50.
    do {
        const Types::CurrencyNumber price = card.price()->Amount;
        // The next price is worked out while the card still has its old level.
        card.ReplacePrice(_config.GetNextUnitPriceFromBase(card, price), currency);
        card.ReplaceLevel(card.level()->Value + 1);
        balance -= price.Value();
    } while (upgrade.Max && card.level()->Value < maxLevel &&
             Formulas::Pays(Types::CurrencyNumber(balance), card.price()->Amount));
    wallet.ReplaceCurrency(Types::CurrencyNumber(balance));
    return true;
}

}  // namespace Core::Systems::Command
