/*
 * Collects placements that have both View and Destroyed and passes each to RemovePlacementView,
 * which decides whether a scene object goes too.
 */
#include "presentation/placements/destroy_placement_view_system.hpp"

#include "presentation/placements/placement_view_removal.hpp"

namespace View::Systems {

DestroyPlacementViewSystem::DestroyPlacementViewSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::View(), PlacementMatcher::Destroyed()}))) {}

bool DestroyPlacementViewSystem::Filter(PlacementEntity* entity) {
    // RemovePlacementView reads the View component without checking for it, so this test is its
    // precondition.
    return entity->hasView() && entity->isDestroyed();
}

void DestroyPlacementViewSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        RemovePlacementView(*placement);
    }
}

}  // namespace View::Systems
