/*
 * Binds the names of the condition tasks to their classes in the registry, so that a graph can ask
 * for a task by its name.
 */
#include "tavern/tasks/base/base_tasks.hpp"

#include "gen/contexts.hpp"
#include "platform/graph/container_task_registry.hpp"
#include "tavern/tasks/base/check_client.hpp"
#include "tavern/tasks/base/check_client_service_worker.hpp"
#include "tavern/tasks/base/check_energy.hpp"
#include "tavern/tasks/base/check_placement_revenue.hpp"
#include "tavern/tasks/base/has_cooking_result.hpp"
#include "tavern/tasks/base/unit_has_component.hpp"

namespace Core::Tasks {

void RegisterBaseTasks(graph::ContainerTaskRegistry& registry) {
    // The string is what graph assets refer to. If a class is renamed its string has to stay, or
    // assets that use the old name no longer match.
    registry.Register<CheckClient>("CheckClient");
    registry.Register<CheckClientServiceWorker>("CheckClientServiceWorker");
    registry.Register<CheckEnergy>("CheckEnergy");
    registry.Register<CheckPlacementRevenue>("CheckPlacementRevenue");
    registry.Register<HasCookingResult>("HasCookingResult");
    registry.Register<UnitHasComponent>("UnitHasComponent");
}

}  // namespace Core::Tasks
