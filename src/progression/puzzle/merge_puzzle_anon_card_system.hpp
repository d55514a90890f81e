#pragma once

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/engine.hpp"
#include "progression/items_provider.hpp"
#include "tavern/core_config.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace engine {
class Random;
}  // namespace engine

namespace Meta::Systems {

// MergePuzzleCard of a piece of no particular card: MergePuzzleNum pieces of the stack become
// one unit card, drawn from the catalogue's cards of the piece's rarity. Without such a card
// the command is refused and the pieces stay.
class MergePuzzleAnonCardSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject =
        di::Deps<Contexts, const Core::Scriptables::CoreConfig, IItemsProvider, engine::Engine>;
    MergePuzzleAnonCardSystem(Contexts& contexts, const Core::Scriptables::CoreConfig& coreConfig,
                              IItemsProvider& itemsProvider, engine::Engine& engine);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const Core::Scriptables::CoreConfig& _coreConfig;
    IItemsProvider& _itemsProvider;
    engine::Random& _random;
};

}  // namespace Meta::Systems

TAVERN_REGISTER_SYSTEM(Meta::Systems::MergePuzzleAnonCardSystem);
