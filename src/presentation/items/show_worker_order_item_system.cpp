/*
 * Puts a tray into the hands of a worker that has taken an order. One matcher serves both the
 * collector and the filter, so the two conditions cannot drift apart. The item's model is not a
 * condition here: an item without one still gives a tray, only an empty one.
 */
#include "presentation/items/show_worker_order_item_system.hpp"

#include "platform/engine/game_object.hpp"
#include "presentation/items/order_tray.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

namespace {

// The matcher is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const ecs::Matcher& Trigger() {
    static const ecs::Matcher matcher =
        UnitMatcher::AllOf({UnitMatcher::Worker(), UnitMatcher::View(), UnitMatcher::Order(),
                            UnitMatcher::OrderTaked()});
    return matcher;
}

}  // namespace

std::unique_ptr<ecs::ICollector> ShowWorkerOrderItemSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(Trigger());
}

bool ShowWorkerOrderItemSystem::Filter(UnitEntity* entity) {
    // A full match is what allows the view and the order to be read below without further tests.
    return Trigger().Matches(*entity);
}

void ShowWorkerOrderItemSystem::Execute(std::vector<UnitEntity*>& entities) {
    if (_trayPrefab == nullptr) {
        return;
    }
    for (UnitEntity* worker : entities) {
        const UnitView* view = worker->view()->Target;
        engine::Transform* hands = view != nullptr ? view->HandsSocket() : nullptr;
        // A worker without a hands socket is skipped; the others still get their trays.
        if (hands == nullptr) {
            continue;
        }
        ShowOrderTray(*_trayPrefab, *hands, OrderedItemDefinition(worker->order()->Item));
    }
}

}  // namespace View::Systems
