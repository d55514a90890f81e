#pragma once

#include <glm/vec3.hpp>

class PlacementEntity;

namespace Core::Tasks {

// Where a worker goes to reach a placement: the first worker point of its view when the view
// offers one, else the position of the placement's scene object.
glm::vec3 WorkerDestination(const PlacementEntity& placement);

// The position of the placement's scene object.
glm::vec3 PlacementPosition(const PlacementEntity& placement);

}  // namespace Core::Tasks
