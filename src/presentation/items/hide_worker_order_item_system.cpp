/*
 * Clears a tray from the hands of a worker whose order is not marked as taken. The collector
 * watches workers that have a view and an order without that mark, and the removal acts on the
 * hands socket of the view.
 */
#include "presentation/items/hide_worker_order_item_system.hpp"

#include "platform/engine/game_object.hpp"
#include "presentation/items/order_tray.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

std::unique_ptr<ecs::ICollector> HideWorkerOrderItemSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(
        UnitMatcher::AllOf({UnitMatcher::Worker(), UnitMatcher::View(), UnitMatcher::Order()})
            .NoneOf({UnitMatcher::OrderTaked()}));
}

bool HideWorkerOrderItemSystem::Filter(UnitEntity* entity) {
    // The order itself is not asked for, so a worker that has lost it since being collected still
    // has its hands cleared.
    return entity->hasWorker() && entity->hasView() && !entity->isOrderTaked();
}

void HideWorkerOrderItemSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* worker : entities) {
        const UnitView* view = worker->view()->Target;
        // The view's target may be null and the view may give no hands socket; either way the
        // worker is skipped.
        if (engine::Transform* hands = view != nullptr ? view->HandsSocket() : nullptr) {
            RemoveFirstTray(*hands);
        }
    }
}

}  // namespace View::Systems
