#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreCombat::Systems {

// Starts a battle: both sides in combat, the computer side on autoplay, and the party on step
// with its living unit of the highest combat index.
class InitCombatGameSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitCombatGameSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::InitCombatGameSystem);
