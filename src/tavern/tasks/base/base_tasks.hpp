#pragma once

namespace graph {
class ContainerTaskRegistry;
}

namespace Core::Tasks {

// Registers the unit condition tasks under their class names, as graph assets name them.
// Called once at start-up, before the graph assets are built.
void RegisterBaseTasks(graph::ContainerTaskRegistry& registry);

}  // namespace Core::Tasks
