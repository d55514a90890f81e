/*
 * Binds the names used in graph assets to the worker task classes, so that a graph can ask the
 * registry for a task by its string alone. The registry is only filled here; no task is run.
 */
#include "tavern/tasks/worker/worker_tasks.hpp"

#include "gen/contexts.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "tavern/tasks/worker/worker_client_tasks.hpp"
#include "tavern/tasks/worker/worker_cooking_tasks.hpp"
#include "tavern/tasks/worker/worker_revenue_tasks.hpp"

namespace Core::Tasks {

void RegisterWorkerTasks(graph::ContainerTaskRegistry& registry) {
    // The string, not the class, is what assets refer to: after a renamed class it has to stay, or
    // graphs written with it no longer match.
    registry.Register<WorkerSearchClient>("WorkerSearchClient");
    registry.Register<WorkerSearchClientAll>("WorkerSearchClientAll");
    registry.Register<WorkerTakeOrder>("WorkerTakeOrder");
    registry.Register<WorkerGiveClientOrder>("WorkerGiveClientOrder");
    registry.Register<WorkerCooking>("WorkerCooking");
    registry.Register<WorkerTakeCookingResult>("WorkerTakeCookingResult");
    registry.Register<WorkerMoveToStorage>("WorkerMoveToStorage");
    registry.Register<WorkerProcessReward>("WorkerProcessReward");
    registry.Register<WorkerTakeRevenue>("WorkerTakeRevenue");
    registry.Register<SearchServicePlacementRevenue>("SearchServicePlacementRevenue");
}

}  // namespace Core::Tasks
