#pragma once

#include <vector>

#include "frame/live_entity.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace CoreCombat::Systems {

// When a unit's action ends, its luck may give it the step again: a draw below its luck
// chance puts its side back on step with the same unit. At most once per step, and only
// after an action (a stunned unit's lost step draws nothing). Runs before the step passes.
class StepLuckSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    StepLuckSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
    engine::Random& _random;
    // The unit acting again on luck, and its battle: its second action ends the step.
    Common::LiveEntity<UnitEntity> _luckyUnit;
    Common::LiveEntity<PlayerEntity> _luckyBattle;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::StepLuckSystem);
