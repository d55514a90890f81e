#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// LeaveDungeon: ends the player's run well (its loot is paid); a battle in progress ends
// without a winner.
class LeaveDungeonSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit LeaveDungeonSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::LeaveDungeonSystem);
