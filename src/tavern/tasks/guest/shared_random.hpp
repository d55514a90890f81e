#pragma once

namespace engine {
class Random;
}

namespace graph {
class Task;
}

namespace Core::Tasks {

// The engine's shared random source, reached through the scene of the task's agent. Raises
// std::logic_error when the scene has no engine.
engine::Random& SharedRandom(const graph::Task& task);

}  // namespace Core::Tasks
