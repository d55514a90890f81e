#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace CoreCombat::Systems {

// Takes the steps of a side on autoplay: it attacks a living unit of the other side, drawn
// at random. It never defends and uses no abilities.
class AutoplaySystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    AutoplaySystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
    engine::Random& _random;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::AutoplaySystem);
