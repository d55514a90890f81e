#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/player.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Log;
class Random;
}  // namespace engine

namespace CoreCombat::Systems {

// Pays the rewards of a run that ended well to the local player, all from one freshly seeded
// generator. The rewards stay on the player for the dungeon screen.
class EndPlayZoneSystem : public ecs::ReactiveSystem<PlayerEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts, engine::Engine>;
    EndPlayZoneSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlayerEntity* player) override;
    void Execute(std::vector<PlayerEntity*>& players) override;

private:
    Contexts& _contexts;
    engine::Random& _random;
    engine::Log& _log;
};

}  // namespace CoreCombat::Systems

TAVERN_REGISTER_SYSTEM(CoreCombat::Systems::EndPlayZoneSystem);
