/*
 * Gives a guest an order, takes it back or uses it up. The order component on the guest points to
 * an inventory item, and the tasks keep the two in step: whoever drops or replaces the order first
 * settles what becomes of the item. All three tasks end with success, even when there was nothing
 * to do.
 */
#include "tavern/tasks/guest/guest_order_tasks.hpp"

#include <cstddef>
#include <vector>

#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "platform/engine/random.hpp"
#include "tavern/providers/i_assortment_provider.hpp"
#include "tavern/systems/orders/order_release.hpp"
#include "tavern/tasks/guest/shared_random.hpp"

namespace Core::Tasks {

InventoryEntity* LiveOrderItem(const UnitEntity& guest) {
    if (!guest.hasOrder()) {
        return nullptr;
    }
    InventoryEntity* item = guest.order()->Item;
    // The null test has to come first, as the other two dereference the item.
    if (item == nullptr || !item->isEnabled() || item->isDestroyed()) {
        return nullptr;
    }
    return item;
}

void GuestMakeOrder::OnExecute() {
    const std::vector<InventoryEntity*> items =
        _assortmentProvider->GetAvailableGuestItems(_unitEntity);
    InventoryEntity* item = nullptr;
    if (items.empty()) {
        item = _assortmentProvider->GetEnsuredGuestItem(_unitEntity);
    } else {
        // The index relies on Range leaving out its upper bound: three items give 0, 1 or 2. The
        // empty list is handled above, so the range holds at least one value.
        item = items[static_cast<std::size_t>(
            SharedRandom(*this).Range(0, static_cast<int>(items.size())))];
    }
    if (item != nullptr) {
        // A new order gives up the item of the one before.
        Systems::OrderRelease::Release(*_unitEntity);
        // Follows the release, which is handed only the guest and so has to run while the guest
        // still holds the earlier order.
        _unitEntity->ReplaceOrder(item);
        item->isReadyToOrder(false);
        _unitEntity->isOrderComplete(false);
    }
    EndAction(true);
}

// The item is released before the order is removed, since the order is the guest's only path to
// it.
void GuestCancelOrder::OnExecute() {
    Systems::OrderRelease::Release(*_unitEntity);
    if (_unitEntity->hasOrder()) {
        _unitEntity->RemoveOrder();
    }
    EndAction(true);
}

// Flags the item as destroyed instead of releasing it, so it is not offered again. An item that is
// already dead is left alone, but the order is still dropped.
void ClearGuestOrder::OnExecute() {
    if (InventoryEntity* item = LiveOrderItem(*_unitEntity)) {
        item->isDestroyed(true);
    }
    if (_unitEntity->hasOrder()) {
        _unitEntity->RemoveOrder();
    }
    EndAction(true);
}

}  // namespace Core::Tasks
