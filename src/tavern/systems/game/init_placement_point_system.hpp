#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Game {

// Locks a new building site when its point asset says so and unlocks it otherwise; the
// placement dependencies unlock sites later.
class InitPlacementPointSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitPlacementPointSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(InitPlacementPointSystem);

}  // namespace Core::Systems::Game
