#include "tavern/tasks/guest/guest_order_tasks.hpp"

#include <algorithm>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/random.hpp"
#include "tavern/systems/orders/order_release.hpp"
#include "tavern/tasks/guest/shared_random.hpp"

namespace Core::Tasks {

InventoryEntity* LiveOrderItem(const UnitEntity& guest) {
    if (!guest.hasOrder()) {
        return nullptr;
    }
    InventoryEntity* item = guest.order()->Item;
    if (item == nullptr || !item->isEnabled() || item->isDestroyed()) {
        return nullptr;
    }
    return item;
}

void GuestMakeOrder::OnExecute() {
    auto& ready =
        _contexts->inventory().GetGroup(InventoryMatcher::AllOf({InventoryMatcher::ReadyToOrder()})
                                            .NoneOf({InventoryMatcher::Destroyed()}));
    const std::vector<InventoryEntity*> items(ready.begin(), ready.end());
    InventoryEntity* item = nullptr;
    if (items.empty()) {
        item = EnsuredItem();
    } else {
        item = items[static_cast<std::size_t>(
            SharedRandom(*this).Range(0, static_cast<int>(items.size())))];
    }
    if (item != nullptr) {
        // A new order gives up the item of the one before.
        Systems::OrderRelease::Release(*_unitEntity);
        _unitEntity->ReplaceOrder(item);
        item->isReadyToOrder(false);
        _unitEntity->isOrderComplete(false);
    }
    EndAction(true);
}

InventoryEntity* GuestMakeOrder::EnsuredItem() {
    std::vector<const InventoryScriptableEntity*> templates;
    for (const PlacementEntity* placement : _contexts->placement().GetGroup(
             PlacementMatcher::AllOf({PlacementMatcher::ItemsStorageEnsure()}))) {
        const auto& list = placement->itemsStorageEnsure()->Items;
        if (list == nullptr) {
            continue;
        }
        for (const InventoryScriptableEntity* data : *list) {
            if (data != nullptr &&
                std::find(templates.begin(), templates.end(), data) == templates.end()) {
                templates.push_back(data);
            }
        }
    }
    if (templates.empty()) {
        return nullptr;
    }
    const InventoryScriptableEntity& data = *templates[static_cast<std::size_t>(
        SharedRandom(*this).Range(0, static_cast<int>(templates.size())))];
    InventoryEntity* item = _contexts->inventory().CreateEntity();
    data.Setup(*item);
    item->ReplaceAsset(&data);
    item->isReadyToOrder(true);
    return item;
}

void GuestCancelOrder::OnExecute() {
    if (InventoryEntity* item = LiveOrderItem(*_unitEntity)) {
        item->isReadyToOrder(true);
    }
    if (_unitEntity->hasOrder()) {
        _unitEntity->RemoveOrder();
    }
    EndAction(true);
}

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
