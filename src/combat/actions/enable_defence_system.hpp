#pragma once

#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "platform/tween/tween_manager.hpp"
#include "tavern/systems/command/command_system.hpp"

namespace CoreCombat::Systems {

// EnableDefence: the acting unit takes up defence for the step and spends it; the step ends a
// moment later. The defence lasts until the unit's next step.
class EnableDefenceSystem : public Core::Systems::Command::CommandSystem {
public:
    using Inject = di::Deps<Contexts, tween::TweenManager>;
    EnableDefenceSystem(Contexts& contexts, tween::TweenManager& tweens);

protected:
    bool Check(CommandEntity& command) override;
    bool Carry(CommandEntity& command) override;

private:
    tween::TweenManager& _tweens;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::EnableDefenceSystem);
