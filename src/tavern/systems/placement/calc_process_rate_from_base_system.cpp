/*
 * Selects units by the state of the placement they point at, then leaves them as they are. The
 * collector joins units to the placements in the RateBase group through their Placement component.
 */
#include "tavern/systems/placement/calc_process_rate_from_base_system.hpp"

#include "frame/sub_collector_context_extension.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"

namespace Core::Systems::Placement {

CalcProcessRateFromBaseSystem::CalcProcessRateFromBaseSystem(Contexts& contexts)
    : ReactiveSystem(SubCollectorContextExtension::ManyToOne<UnitEntity, PlacementEntity>(
          contexts.unit(), UnitComponentsLookup::Placement,
          contexts.placement().GetGroup(PlacementMatcher::RateBase()),
          ecs::Added(UnitMatcher::ProcessRate()))) {}

bool CalcProcessRateFromBaseSystem::Filter(UnitEntity* entity) {
    if (!entity->hasProcessRate() || !entity->hasPlacement()) {
        return false;
    }
    // The link may be null or lead to a disabled placement, so both are ruled out before RateBase
    // is asked for.
    const PlacementEntity* placement = entity->placement()->Target;
    return placement != nullptr && placement->isEnabled() && placement->hasRateBase();
}

void CalcProcessRateFromBaseSystem::Execute(std::vector<UnitEntity*>& /*entities*/) {}

}  // namespace Core::Systems::Placement
