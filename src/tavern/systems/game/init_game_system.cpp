/*
 * Creates the local game and player entities with their starting components, then has the currency
 * provider set up the currencies. Initialize dereferences all three pointers stored by Construct,
 * so Construct has to run first.
 */
#include "tavern/systems/game/init_game_system.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"

namespace Core::Systems::Game {

void InitGameSystem::Construct(Contexts& contexts, const Scriptables::CoreConfig& coreConfig,
                               Services::ICurrencyProvider& currencyProvider) {
    _contexts = &contexts;
    _coreConfig = &coreConfig;
    _currencyProvider = &currencyProvider;
}

void InitGameSystem::Initialize() {
    _contexts->game().CreateEntity()->isLocal(true);

    PlayerEntity& player = *_contexts->player().CreateEntity();
    player.isLocal(true);
    const PriceInfo& start = _coreConfig->StartPlayerRankPrice();
    player.AddPrice(start.Amount, start.Currency);
    player.AddLastPrice(Types::CurrencyNumber(0));
    player.AddRank(1);
    player.AddServiceWorkers(ecs::OrderedSet<UnitEntity*>{}, 1);

    // Comes last, when the local player who owns the wallets already exists.
    _currencyProvider->InitCurrency();
}

}  // namespace Core::Systems::Game
