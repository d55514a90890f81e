/*
 * Declares the reactive system that strips the view from destroyed placements. Candidates come
 * from its collector, pass Filter and are handled as a batch in Execute.
 */
#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Takes the view model away from a placement flagged Destroyed.
class DestroyPlacementViewSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    // Declared in the same Postprocessing layer as CleanupPlacementIndexSystem.
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit DestroyPlacementViewSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(DestroyPlacementViewSystem);

}  // namespace View::Systems
