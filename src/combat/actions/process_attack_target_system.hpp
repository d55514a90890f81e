#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "platform/tween/tween_manager.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Runs the attack of a unit that has taken a target: half-way through, the hit with the
// attacker's damage (none without Damage) lands on the target; at the end the target is let
// go and the step ends.
class ProcessAttackTargetSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts, tween::TweenManager>;
    ProcessAttackTargetSystem(Contexts& contexts, tween::TweenManager& tweens);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* unit) override;
    void Execute(std::vector<UnitEntity*>& units) override;

private:
    Contexts& _contexts;
    tween::TweenManager& _tweens;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::ProcessAttackTargetSystem);
