#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Placement {

// Keeps a placement's Rank at the rank of its Level: level / levels per rank + 1. A rank that
// already matches is left alone, so no rank event is raised for it.
class UpdateRankSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit UpdateRankSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(UpdateRankSystem);

}  // namespace Core::Systems::Placement
