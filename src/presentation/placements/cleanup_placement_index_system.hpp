/*
 * Declares the reactive system that clears seat indices from units without a placement. Its
 * collector picks the candidates, Filter checks their present state and Execute removes the
 * component.
 */
#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Frees the seat of a unit that left its placement: its PlacementIndex goes.
class CleanupPlacementIndexSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    // The Postprocessing layer is declared here as part of the system's type, not chosen in the
    // constructor.
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit CleanupPlacementIndexSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(CleanupPlacementIndexSystem);

}  // namespace View::Systems
