#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Closes an ended battle: both sides out of combat and off step, and the level completed when
// the party won. The battle stays on the Game entity for the battle screen until left.
class EndCombatGameSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit EndCombatGameSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::EndCombatGameSystem);
