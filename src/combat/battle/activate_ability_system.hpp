#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "platform/tween/tween_manager.hpp"

class Contexts;

namespace CoreCombat::Systems {

// The acting unit uses one of its active abilities on a unit of either side: its step is
// spent at once, the ability acts 0.4 s later and the step ends 0.4 s after that. A command of
// a side not on step, for a side not in the battle, or with a position outside its list is
// dropped; the others of the frame still act.
class ActivateAbilitySystem : public ecs::ReactiveSystem<CommandEntity> {
public:
    using Inject = di::Deps<Contexts, tween::TweenManager>;
    ActivateAbilitySystem(Contexts& contexts, tween::TweenManager& tweens);
    using ReactiveSystem::Execute;

protected:
    bool Filter(CommandEntity* entity) override;
    void Execute(std::vector<CommandEntity*>& entities) override;

private:
    Contexts& _contexts;
    tween::TweenManager& _tweens;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::ActivateAbilitySystem);
