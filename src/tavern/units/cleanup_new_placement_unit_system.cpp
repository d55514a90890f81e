/*
 * Collects units whose Placement was added or replaced and strips what belonged to the old seat,
 * so an order never follows a unit to its next placement.
 */
#include "tavern/units/cleanup_new_placement_unit_system.hpp"

#include "gen/contexts.hpp"
#include "tavern/systems/orders/order_release.hpp"

namespace Core::Systems::Unit {

CleanupNewPlacementUnitSystem::CleanupNewPlacementUnitSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::Placement())) {}

bool CleanupNewPlacementUnitSystem::Filter(UnitEntity* entity) {
    return entity->hasPlacement();
}

void CleanupNewPlacementUnitSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        if (unit->hasOrder()) {
            // Release takes the unit itself, so it has to run while the order is still on it.
            OrderRelease::Release(*unit);
            unit->RemoveOrder();
        }
        if (unit->hasMood()) {
            unit->RemoveMood();
        }
        unit->isOrderTaked(false);
        unit->isOrderComplete(false);
    }
}

}  // namespace Core::Systems::Unit
