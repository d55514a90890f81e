/*
 * Places a unit on a seat's interaction point, either as a plain snap or together with animations
 * and a timed wait. Both tasks find the point through SeatPoint but choose the seat differently:
 * attaching uses the unit's own index, while interacting asks InteractSeat, which puts a worker's
 * client first. AttachToPlacementPoint finishes within OnExecute, whereas PlacementInteractAction
 * mostly leaves the ending to the inherited OnUpdate and _duration.
 */
#include "tavern/tasks/movement/seat_tasks.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/parameters.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "presentation/unit_action_anim.hpp"

namespace Core::Tasks {

namespace {

// The interaction point of `seat` in the placement's view; nullptr without a view or for a seat
// the view has no point for.
const View::Behaviors::InteractPoint* SeatPoint(const PlacementEntity& placement, int seat) {
    if (!placement.hasView() || placement.view()->Target == nullptr) {
        return nullptr;
    }
    return placement.view()->Target->GetGuestPoint(seat);
}

// The seat whose point the unit uses: a worker's client's, else a guest's own; -1 for none.
int InteractSeat(const UnitEntity& unit) {
    // A worker without a seated client falls through to the guest test, so its own placementIndex
    // counts only if it is a guest as well. For a worker that index can be a making slot, as in
    // the cooking tasks, and not a seat.
    if (unit.hasWorker()) {
        if (unit.hasClient() && unit.client()->Target != nullptr &&
            unit.client()->Target->hasPlacementIndex()) {
            return unit.client()->Target->placementIndex()->Value;
        }
    }
    if (unit.isGuest() && unit.hasPlacementIndex()) {
        return unit.placementIndex()->Value;
    }
    return -1;
}

// Euler angles in degrees, applied about the object's own axes in the engine's order
// (z, then x, then y).
glm::quat EulerDegrees(glm::vec3 angles) {
    // angleAxis takes radians, and a quaternion product applies its rightmost factor first, so the
    // order of the factors matters. For (0, 90, 0) the x and z factors are identities and the
    // result is a quarter turn about y.
    const glm::vec3 r = glm::radians(angles);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

void AttachToPlacementPoint::OnExecute() {
    const int seat = _unitEntity->hasPlacementIndex() ? _unitEntity->placementIndex()->Value : -1;
    const View::Behaviors::InteractPoint* point =
        _unitEntity->hasPlacement() ? SeatPoint(*_unitEntity->placement()->Target, seat) : nullptr;
    if (point != nullptr) {
        engine::Transform& object = _unitEntity->gameObject()->Target->transform();
        object.SetPosition(point->transform().position());
        object.SetRotation(point->transform().rotation());
        // The tests let the task run on a unit that is not walking, or that carries only some of
        // these components.
        if (_unitEntity->hasMovementView()) {
            _unitEntity->RemoveMovementView();
        }
        if (_unitEntity->hasMovementPath()) {
            _unitEntity->RemoveMovementPath();
        }
        if (_unitEntity->hasMovementStartTime()) {
            _unitEntity->RemoveMovementStartTime();
        }
    }
    // Succeeds even when no point was found and the unit was not moved, so the graph goes on
    // either way.
    EndAction(true);
}

void PlacementInteractAction::ReadParameters(graph::Parameters& params) {
    params.Read("InteractTargetAnim", InteractTargetAnim);
    params.Read("AttachRotation", AttachRotation);
    params.Read("InteractAnimType", InteractAnimType,
                {{"Entry", InteractType::Entry},
                 {"Idle", InteractType::Idle},
                 {"Exit", InteractType::Exit},
                 {"Custom", InteractType::Custom}});
    params.Read("CustomActionId", CustomActionId);
    ReadDuration(params);
}

void PlacementInteractAction::OnExecute() {
    // Set before the early returns below, so that a custom wait also holds for a unit without a
    // placement or seat.
    if (HasCustomDuration) {
        _duration = Duration.Value();
    }
    // Without a view or a seat point the action just waits out its duration.
    const PlacementEntity* placement =
        _unitEntity->hasPlacement() ? _unitEntity->placement()->Target : nullptr;
    if (placement == nullptr) {
        return;
    }
    const int seat = InteractSeat(*_unitEntity);
    if (seat < 0) {
        return;
    }
    const View::Behaviors::InteractPoint* point = SeatPoint(*placement, seat);
    if (point == nullptr) {
        // A seat the view has no point for: nothing to play or sit at.
        if (placement->hasView()) {
            EndAction(true);
        }
        return;
    }
    // The seat's animation is started apart from the unit's action and has no influence on
    // _duration.
    if (point->Anim != nullptr && !InteractTargetAnim.empty()) {
        point->Anim->Play(InteractTargetAnim, 0, 0.0F);
    }
    const UnitActionAnim* action = nullptr;
    switch (InteractAnimType) {
        case InteractType::Entry:
            action = point->EntryAction;
            break;
        case InteractType::Idle:
            action = point->IdleAction;
            break;
        case InteractType::Exit:
            action = point->ExitAction;
            break;
        case InteractType::Custom:
            // Entry, idle and exit actions belong to the seat's point, but a custom one comes from
            // the placement's asset and is the same for all its seats.
            action = placement->hasAsset() && placement->asset()->Value != nullptr
                         ? placement->asset()->Value->GetCustomAction(CustomActionId)
                         : nullptr;
            break;
    }
    // Without an action the unit is still put on the seat below, and _duration keeps its value
    // unless a custom one was set above.
    if (action != nullptr) {
        if (!HasCustomDuration) {
            _duration = action->Duration();
        }
        action->Play(_unitEntity, *_animator);
    }
    // MoveToPlacement prefers the same ServeTarget for a unit with a seated client, so a worker
    // that walked there is placed at the spot it was sent to.
    const engine::Transform& anchor = _unitEntity->hasWorker() && point->ServeTarget != nullptr
                                          ? *point->ServeTarget
                                          : point->transform();
    engine::Transform& object = _unitEntity->gameObject()->Target->transform();
    object.SetPosition(anchor.position());
    // Multiplying on the right turns the unit about the anchor's own axes: (0, 180, 0) makes it
    // face opposite to the anchor, whichever way the anchor is turned.
    object.SetRotation(anchor.rotation() * EulerDegrees(AttachRotation));
}

}  // namespace Core::Tasks
