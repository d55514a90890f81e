/*
 * Resolves a placement to a position in steps, from the view's point list down to the scene
 * object.
 */
#include "tavern/tasks/movement/placement_destination.hpp"

#include "gen/placement.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "presentation/placement_view.hpp"

namespace Core::Tasks {

glm::vec3 WorkerDestination(const PlacementEntity& placement) {
    if (placement.hasView() && placement.view()->Target != nullptr) {
        const auto& points = placement.view()->Target->WorkersPoints();
        // Only the first point is tried: if it is null, later points are ignored and the
        // placement's own position is used.
        if (!points.empty() && points.front() != nullptr) {
            return points.front()->position();
        }
    }
    return PlacementPosition(placement);
}

glm::vec3 PlacementPosition(const PlacementEntity& placement) {
    return placement.gameObject()->Target->transform().position();
}

}  // namespace Core::Tasks
