/*
 * Tests that Revenue is present, whatever its amount, and fails for a unit without a placement
 * target.
 */
#include "tavern/tasks/base/check_placement_revenue.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"

namespace Core::Tasks {

bool CheckPlacementRevenue::OnCheck() {
    if (!_unitEntity->hasPlacement()) {
        return false;
    }
    const PlacementEntity* placement = _unitEntity->placement()->Target;
    return placement != nullptr && placement->hasRevenue();
}

}  // namespace Core::Tasks
