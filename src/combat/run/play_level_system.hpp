#pragma once

#include "combat/levels/i_levels_provider.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// PlayLevel: when no battle exists and the run stands on a battle level, sets the level and its
// zone on the local Game entity and opens the battle between the player and a new computer
// opponent.
class PlayLevelSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, const ILevelsProvider>;
    PlayLevelSystem(Contexts& contexts, const ILevelsProvider& levels);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    const ILevelsProvider& _levels;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::PlayLevelSystem);
