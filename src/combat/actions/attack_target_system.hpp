#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// AttackTarget: the acting unit takes a living unit of the other side as its target and
// spends its step; the attack itself runs from the next frame on.
class AttackTargetSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit AttackTargetSystem(Contexts& contexts);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    UnitEntity* Target(CommandEntity& command);
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::AttackTargetSystem);
