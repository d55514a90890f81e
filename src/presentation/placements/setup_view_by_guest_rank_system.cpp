/*
 * Collects placements that have a guest rank and a template with view models, and adds each
 * batch's size to a counter. It changes nothing on the placements; the rank's visible step is
 * applied by PlacementView.
 */
#include "presentation/placements/setup_view_by_guest_rank_system.hpp"

#include "model/assets/placement_scriptable_entity.hpp"

namespace View::Systems {

SetupViewByGuestRankSystem::SetupViewByGuestRankSystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(
          PlacementMatcher::AllOf({PlacementMatcher::Asset(), PlacementMatcher::GuestsRank()}))) {}

bool SetupViewByGuestRankSystem::Filter(PlacementEntity* entity) {
    // The null test on the template must precede the Views() call.
    return entity->hasAsset() && entity->hasGuestsRank() && entity->asset()->Value != nullptr &&
           !entity->asset()->Value->Views().empty();
}

void SetupViewByGuestRankSystem::Execute(std::vector<PlacementEntity*>& entities) {
    _placementsRead += entities.size();
}

}  // namespace View::Systems
