/*
 * Binds task classes to the string keys under which a graph asks for them, so that the registry
 * can tell the types apart by name.
 */
#include "tavern/tasks/movement/movement_tasks.hpp"

#include "gen/contexts.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "tavern/tasks/movement/move_tasks.hpp"
#include "tavern/tasks/movement/play_anim_tasks.hpp"
#include "tavern/tasks/movement/seat_tasks.hpp"
#include "tavern/tasks/movement/unit_component_tasks.hpp"

namespace Core::Tasks {

void RegisterMovementTasks(graph::ContainerTaskRegistry& registry) {
    // The string is independent of the C++ name: if a class is renamed, its key has to stay as it
    // is, or existing graph assets would ask for a task that is no longer registered under that
    // name.
    registry.Register<MoveToOrderItem>("MoveToOrderItem");
    registry.Register<MoveToPlacement>("MoveToPlacement");
    registry.Register<MoveToPlacementByPoint>("MoveToPlacementByPoint");
    registry.Register<MoveToWorkerPoint>("MoveToWorkerPoint");
    registry.Register<AttachToPlacementPoint>("AttachToPlacementPoint");
    registry.Register<PlacementInteractAction>("PlacementInteractAction");
    registry.Register<PlayActionAnim>("PlayActionAnim");
    registry.Register<PlayPlacementAction>("PlayPlacementAction");
    registry.Register<SetUnitFlagComponentAction>("SetUnitFlagComponentAction");
    registry.Register<RemoveUnitComponentAction>("RemoveUnitComponentAction");
}

}  // namespace Core::Tasks
