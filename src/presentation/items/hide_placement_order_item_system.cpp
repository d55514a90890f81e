/*
 * Removes a tray from the eat point of a guest's seat while the guest has no order. The collector
 * watches for seated guests without one, the filter tests them again, and the seat lookup leads to
 * the transform whose tray goes.
 */
#include "presentation/items/hide_placement_order_item_system.hpp"

#include "platform/engine/game_object.hpp"
#include "presentation/items/order_tray.hpp"
#include "presentation/items/seat_eat_point.hpp"

namespace View::Systems {

std::unique_ptr<ecs::ICollector> HidePlacementOrderItemSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(
        UnitMatcher::AllOf({UnitMatcher::Asset(), UnitMatcher::Guest(), UnitMatcher::Placement(),
                            UnitMatcher::PlacementIndex()})
            .NoneOf({UnitMatcher::Order()}));
}

bool HidePlacementOrderItemSystem::Filter(UnitEntity* entity) {
    // A guest that has an order by the time this is asked is left out, so the tray at its seat
    // stays.
    return entity->hasPlacement() && entity->isGuest() && entity->hasPlacementIndex() &&
           !entity->hasOrder();
}

void HidePlacementOrderItemSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* guest : entities) {
        // A guest whose eat point cannot be reached is skipped, and the rest of the batch goes on.
        if (engine::Transform* eatPoint = SeatEatPoint(*guest)) {
            RemoveFirstTray(*eatPoint);
        }
    }
}

}  // namespace View::Systems
