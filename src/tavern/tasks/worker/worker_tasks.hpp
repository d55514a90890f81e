#pragma once

namespace graph {
class ContainerTaskRegistry;
}

namespace Core::Tasks {

// Registers the worker tasks under their class names, as graph assets name them.
void RegisterWorkerTasks(graph::ContainerTaskRegistry& registry);

}  // namespace Core::Tasks
