#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Log;
class Engine;
}  // namespace engine

namespace CoreCombat::Systems {

// Moves the step on once a unit's action has finished: to the side's next living unit below
// the one that acted, else to the other side's living unit of the highest combat index.
class ProcessCombatStepSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    explicit ProcessCombatStepSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* entity) override;
    void Execute(std::vector<PlayerEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Log& _log;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::ProcessCombatStepSystem);
