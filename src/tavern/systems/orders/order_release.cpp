/*
 * Gives a guest's claimed item its ready flag back, leaving the Order component for the caller to
 * remove or replace.
 */
#include "tavern/systems/orders/order_release.hpp"

#include "gen/inventory.hpp"
#include "gen/unit.hpp"

namespace Core::Systems {

void OrderRelease::Release(UnitEntity& unit) {
    if (!unit.isGuest() || !unit.hasOrder()) {
        return;
    }
    InventoryEntity* item = unit.order()->Item;
    // An order may have no item at all, hence the null test first.
    if (item != nullptr && item->isEnabled() && !item->isDestroyed()) {
        item->isReadyToOrder(true);
    }
}

}  // namespace Core::Systems
