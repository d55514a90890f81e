/*
 * Runs a walk as a request placed on the unit: MoveTo adds the movement view, and OnUpdate polls
 * until that view has gone. Nothing here moves the unit itself.
 */
#include "tavern/tasks/base/unit_movement_action.hpp"

#include <string>

#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/parameters.hpp"
#include "tavern/tasks/base/position_text.hpp"

namespace Core::Tasks {

void UnitMovementAction::ReadParameters(graph::Parameters& params) {
    params.Read("StopDistance", StopDistance);
    params.Read("CompleteImmediately", CompleteImmediately);
}

// Absence of the view is the only sign of completion, so the request has to be placed before the
// first update; otherwise the action ends there without a walk.
void UnitMovementAction::OnUpdate() {
    if (!_unitEntity->hasMovementView()) {
        EndAction(true);
    }
}

void UnitMovementAction::MoveTo(glm::vec3 point) {
    const glm::vec3 start = _unitEntity->gameObject()->Target->transform().position();
    // Replaces a request that is still pending, so the newest target wins and the walk starts from
    // where the unit stands now.
    _unitEntity->ReplaceMovementView(start, point, StopDistance);
    if (_unitEntity->hasWorker()) {
        if (engine::Engine* engine = graph::AgentObject(*this).scene().engine();
            engine != nullptr) {
            engine->log().Info("Move from " + PositionText(start) + " to " + PositionText(point));
        }
    }
    // Ends only the action; the movement view stays on the unit and the walk can go on during
    // later graph states.
    if (CompleteImmediately) {
        EndAction(true);
    }
}

}  // namespace Core::Tasks
