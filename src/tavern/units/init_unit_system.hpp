#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace Core::Systems::Unit {

// Gives every new unit its defaults: level and rank 1, a seed when it has none, its own random
// generator derived from the seed, and a guest without energy a random energy.
class InitUnitSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;
    static constexpr float DefaultUnitEnergyMin = 1.0F;
    static constexpr float DefaultUnitEnergyMax = 3.0F;

    using Inject = di::Deps<Contexts, engine::Engine>;
    InitUnitSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    engine::Random& _random;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::InitUnitSystem);
