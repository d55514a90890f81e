#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Placement {

// Gives a placement that makes items one making slot per worker slot: whenever its Workers
// arrive or change, both slot lists grow, with idle slots, to the worker capacity. They never
// shrink.
class ReplaceMakingCapacitySystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit ReplaceMakingCapacitySystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(ReplaceMakingCapacitySystem);

}  // namespace Core::Systems::Placement
