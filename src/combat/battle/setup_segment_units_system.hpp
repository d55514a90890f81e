#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace CoreCombat::Systems {

// Creates the enemies of a battle level for the computer side: one per template, all at one
// level drawn from the level's range and raised by the party's dungeon level.
class SetupSegmentUnitsSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    explicit SetupSegmentUnitsSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    Contexts& _contexts;
    engine::Random& _random;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::SetupSegmentUnitsSystem);
