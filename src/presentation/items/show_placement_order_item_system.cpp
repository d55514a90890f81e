/*
 * Puts a tray with the served item at a guest's eat point once the order is complete. Orders whose
 * item has no model are filtered out, so guests at a seat are not given empty trays by this
 * system.
 */
#include "presentation/items/show_placement_order_item_system.hpp"

#include "platform/engine/game_object.hpp"
#include "presentation/items/order_tray.hpp"
#include "presentation/items/seat_eat_point.hpp"

namespace View::Systems {

std::unique_ptr<ecs::ICollector> ShowPlacementOrderItemSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(UnitMatcher::AllOf(
        {UnitMatcher::Guest(), UnitMatcher::Placement(), UnitMatcher::PlacementIndex(),
         UnitMatcher::Order(), UnitMatcher::OrderComplete()}));
}

bool ShowPlacementOrderItemSystem::Filter(UnitEntity* entity) {
    // The order is tested before its item is read. An item that is gone yields a null template,
    // which counts as having no model and rejects the guest.
    return entity->isGuest() && entity->hasPlacement() && entity->hasOrder() &&
           entity->isOrderComplete() && HasItemModel(OrderedItemDefinition(entity->order()->Item));
}

void ShowPlacementOrderItemSystem::Execute(std::vector<UnitEntity*>& entities) {
    // Without a tray template there is nothing to show, and the whole batch is dropped.
    if (_trayPrefab == nullptr) {
        return;
    }
    for (UnitEntity* guest : entities) {
        // The filter does not ask for the seat index; the lookup does, and returns null when it is
        // absent.
        if (engine::Transform* eatPoint = SeatEatPoint(*guest)) {
            ShowOrderTray(*_trayPrefab, *eatPoint, OrderedItemDefinition(guest->order()->Item));
        }
    }
}

}  // namespace View::Systems
