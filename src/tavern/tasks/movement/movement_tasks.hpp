#pragma once

namespace graph {
class ContainerTaskRegistry;
}

namespace Core::Tasks {

// Registers the movement, seat, animation and by-name component tasks under their class names,
// as graph assets name them.
void RegisterMovementTasks(graph::ContainerTaskRegistry& registry);

}  // namespace Core::Tasks
