/*
 * Strips finished walks: units that hold both a path and the completion mark are listed first and
 * then lose their movement components.
 */
#include "presentation/movement/cleanup_movement_path_system.hpp"

namespace View::Systems {

CleanupMovementPathSystem::CleanupMovementPathSystem(Contexts& contexts)
    : _group(contexts.unit().GetGroup(
          UnitMatcher::AllOf({UnitMatcher::MovementPath(), UnitMatcher::MovementComplete()}))) {}

void CleanupMovementPathSystem::Cleanup() {
    _arrived.clear();
    // The units are copied out because removing a path takes its unit out of the group, which must
    // not change while it is looped over.
    for (UnitEntity* unit : _group) {
        _arrived.push_back(unit);
    }
    for (UnitEntity* unit : _arrived) {
        unit->RemoveMovementPath();
        unit->isMovementComplete(false);
        // The group does not require a start time or a request, so each is tested before it is
        // removed.
        if (unit->hasMovementStartTime()) {
            unit->RemoveMovementStartTime();
        }
        if (unit->hasMovementView()) {
            unit->RemoveMovementView();
        }
    }
    _arrived.clear();
}

}  // namespace View::Systems
