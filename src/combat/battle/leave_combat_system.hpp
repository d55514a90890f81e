#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// LeaveCombat: takes an ended battle down, back to the run without a battle.
class LeaveCombatSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit LeaveCombatSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::LeaveCombatSystem);
