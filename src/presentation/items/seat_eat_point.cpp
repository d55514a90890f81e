/*
 * Follows a guest's links from its placement to the placement's view, on to the guest point for
 * its seat index, and returns the eat point there. A broken link ends the search with null, so
 * callers need a single check.
 */
#include "presentation/items/seat_eat_point.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"

namespace View {

engine::Transform* SeatEatPoint(const UnitEntity& guest) {
    if (!guest.hasPlacement() || !guest.hasPlacementIndex()) {
        return nullptr;
    }
    const PlacementEntity* placement = guest.placement()->Target;
    // The guest may still refer to a placement that has been disabled, so that is tested before
    // its view is read.
    if (placement == nullptr || !placement->isEnabled() || !placement->hasView() ||
        placement->view()->Target == nullptr) {
        return nullptr;
    }
    const Behaviors::InteractPoint* point =
        placement->view()->Target->GetGuestPoint(guest.placementIndex()->Value);
    return point != nullptr ? point->EatPoint : nullptr;
}

}  // namespace View
