/*
 * Removes the PlacementIndex of units that have no Placement, which lets PlacementView::SeatGuests
 * treat them as unseated when they next join one.
 */
#include "presentation/placements/cleanup_placement_index_system.hpp"

namespace View::Systems {

CleanupPlacementIndexSystem::CleanupPlacementIndexSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::PlacementIndex()}).NoneOf({UnitMatcher::Placement()}))) {
}

// Repeats the collector's condition, so the removal in Execute finds an index present.
bool CleanupPlacementIndexSystem::Filter(UnitEntity* entity) {
    return !entity->hasPlacement() && entity->hasPlacementIndex();
}

void CleanupPlacementIndexSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        unit->RemovePlacementIndex();
    }
}

}  // namespace View::Systems
