/*
 * Uses the unit's seat number as an index into its placement's list of made items and passes when
 * that entry is filled.
 */
#include "tavern/tasks/base/has_cooking_result.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"

namespace Core::Tasks {

bool HasCookingResult::OnCheck() {
    if (!_unitEntity->hasPlacement() || !_unitEntity->hasPlacementIndex()) {
        return false;
    }
    const PlacementEntity* placement = _unitEntity->placement()->Target;
    if (placement == nullptr || !placement->hasItemMakingResult()) {
        return false;
    }
    const auto& items = placement->itemMakingResult()->Items;
    const int index = _unitEntity->placementIndex()->Value;
    // The sign is tested before the cast, which would turn -1 into a huge index. With 2 items,
    // seats 0 and 1 are looked up and seat 2 fails.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() &&
           items[static_cast<std::size_t>(index)] != nullptr;
}

}  // namespace Core::Tasks
