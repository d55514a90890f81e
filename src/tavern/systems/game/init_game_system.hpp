#pragma once

#include "frame/scriptable_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"
#include "tavern/core_config.hpp"
#include "tavern/providers/i_currency_provider.hpp"

namespace Core::Systems::Game {

// The new game, once when the loop starts: the local Game entity, the local player at rank 1
// with the configured price of its next rank and one service-worker place, and the player's
// four wallets with their start amounts. A saved game replaces these when it is loaded.
class InitGameSystem : public ScriptableSystem, public ecs::IInitializeSystem {
public:
    using ConstructDeps =
        di::Deps<Contexts, const Scriptables::CoreConfig, Services::ICurrencyProvider>;
    void Construct(Contexts& contexts, const Scriptables::CoreConfig& coreConfig,
                   Services::ICurrencyProvider& currencyProvider);

    void Initialize() override;

private:
    Contexts* _contexts = nullptr;
    Services::ICurrencyProvider* _currencyProvider = nullptr;
    const Scriptables::CoreConfig* _coreConfig = nullptr;
};

TAVERN_REGISTER_SYSTEM(InitGameSystem);

}  // namespace Core::Systems::Game
