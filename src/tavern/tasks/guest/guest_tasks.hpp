#pragma once

namespace graph {
class ContainerTaskRegistry;
}

namespace Core::Tasks {

// Registers the guest tasks under their class names, as graph assets name them.
void RegisterGuestTasks(graph::ContainerTaskRegistry& registry);

}  // namespace Core::Tasks
