/*
 * Connects the names in graph assets to the guest task classes, so that a graph can create a task
 * from its name alone.
 */
#include "tavern/tasks/guest/guest_tasks.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "tavern/providers/i_assortment_provider.hpp"
#include "tavern/tasks/guest/guest_move_out.hpp"
#include "tavern/tasks/guest/guest_order_tasks.hpp"
#include "tavern/tasks/guest/guest_pay_tasks.hpp"
#include "tavern/tasks/guest/guest_search_placement.hpp"
#include "tavern/tasks/guest/guest_state_tasks.hpp"

namespace Core::Tasks {

// Each string is what content refers to, while the template argument is what gets built. Renaming
// a class leaves graphs working as long as its string stays; changing a string breaks the graphs
// that use it. A new guest task needs a line here before graphs can name it.
void RegisterGuestTasks(graph::ContainerTaskRegistry& registry) {
    registry.Register<GuestSearchPlacement>("GuestSearchPlacement");
    registry.Register<GuestMakeOrder>("GuestMakeOrder");
    registry.Register<GuestPay>("GuestPay");
    registry.Register<GuestProcessRate>("GuestProcessRate");
    registry.Register<GuestCancelOrder>("GuestCancelOrder");
    registry.Register<ClearGuestOrder>("ClearGuestOrder");
    registry.Register<GuestLeavePlacement>("GuestLeavePlacement");
    registry.Register<GuestMoveOut>("GuestMoveOut");
    registry.Register<SetMood>("SetMood");
    registry.Register<DecreaseEnergy>("DecreaseEnergy");
}

}  // namespace Core::Tasks
