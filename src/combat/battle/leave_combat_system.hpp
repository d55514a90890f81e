#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "platform/tween/tween_manager.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// LeaveCombat: takes an ended battle down, back to the run without a battle. Actions still in
// flight end with it.
class LeaveCombatSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, tween::TweenManager>;
    LeaveCombatSystem(Contexts& contexts, tween::TweenManager& tweens);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    tween::TweenManager& _tweens;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::LeaveCombatSystem);
