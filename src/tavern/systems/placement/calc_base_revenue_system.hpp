#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Placement {

// Recomputes a placement's BaseRevenue whenever its level or rank changes:
// B × L × (2^rank − 2) + B × (level mod L), B the template's base revenue and L its levels per
// rank. The point's revenue scale and the workers are not part of it.
class CalcBaseRevenueSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit CalcBaseRevenueSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(CalcBaseRevenueSystem);

}  // namespace Core::Systems::Placement
