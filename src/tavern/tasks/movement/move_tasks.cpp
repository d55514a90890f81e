/*
 * Turns entity data into one position and hands it to MoveTo, which each OnExecute here calls at
 * most once per run. Where no position can be found, the task ends itself through EndAction
 * instead. The return after each early EndAction or MoveTo keeps a second destination or result
 * from being issued in the same run.
 */
#include "tavern/tasks/movement/move_tasks.hpp"

#include <cstddef>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game/game_entity_indices.hpp"
#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_entity_indices.hpp"
#include "gen/unit.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/parameters.hpp"
#include "presentation/placement_view.hpp"
#include "presentation/placements/interact_point.hpp"
#include "tavern/tasks/guest/guest_order_tasks.hpp"
#include "tavern/tasks/movement/placement_destination.hpp"

namespace Core::Tasks {

void MoveToOrderItem::OnExecute() {
    // A client that has left is none.
    const UnitEntity* client = _unitEntity->client()->Target;
    const InventoryEntity* item = client != nullptr ? LiveOrderItem(*client) : nullptr;
    if (item != nullptr && item->hasStorage() && item->storage()->Target != nullptr) {
        MoveTo(WorkerDestination(*item->storage()->Target));
    } else {
        MoveTo(_defaultPoint->position());
    }
}

void MoveToPlacement::OnExecute() {
    if (!_unitEntity->hasPlacement()) {
        EndAction(false);
        return;
    }
    const PlacementEntity& placement = *_unitEntity->placement()->Target;
    if (placement.hasGuestsPoints()) {
        // -1 means no seat: it skips the guest points below, and the unit walks to the placement
        // itself.
        int seat = _unitEntity->hasPlacementIndex() ? _unitEntity->placementIndex()->Value : -1;
        const UnitEntity* client =
            _unitEntity->hasClient() ? _unitEntity->client()->Target : nullptr;
        // The client's seat replaces the unit's own: a worker with index 0 whose client sits at 3
        // looks up seat 3. If the placement has no view, that seat goes on to the guestsPoints
        // list below.
        if (client != nullptr && client->hasPlacementIndex()) {
            seat = client->placementIndex()->Value;
            if (placement.hasView() && placement.view()->Target != nullptr) {
                // A seat the view has no point for leaves nowhere to walk to.
                const View::Behaviors::InteractPoint* point =
                    placement.view()->Target->GetGuestPoint(seat);
                if (point == nullptr) {
                    EndAction(true);
                    return;
                }
                const engine::Transform& target =
                    point->ServeTarget != nullptr ? *point->ServeTarget : point->transform();
                MoveTo(target.position());
                return;
            }
        }
        if (seat >= 0) {
            const auto& points = placement.guestsPoints()->Points;
            // seat is at least 0 here, so the cast keeps its value. With 4 points, seat 3 takes
            // the last one and seat 4 ends the action.
            if (static_cast<std::size_t>(seat) >= points.size()) {
                EndAction(true);
                return;
            }
            MoveTo(points[static_cast<std::size_t>(seat)]);
            return;
        }
    }
    MoveTo(PlacementPosition(placement));
}

void MoveToPlacementByPoint::ReadParameters(graph::Parameters& params) {
    UnitMovementAction::ReadParameters(params);
    params.Read("PointId", PointId);
}

void MoveToPlacementByPoint::OnExecute() {
    // Two lookups are chained: PointId finds the site's game entity, and that entity's
    // placementPoint value finds the placement that has it as owner point.
    const GameEntity* point = GetEntityWithId(_contexts->game(), PointId);
    PlacementEntity* placement =
        point != nullptr && point->hasPlacementPoint()
            ? GetEntityWithOwnerPoint(_contexts->placement(), point->placementPoint()->Value)
            : nullptr;
    // A point that names no site, or a site with nothing built on it: nowhere to go.
    if (placement == nullptr) {
        EndAction(true);
        return;
    }
    MoveTo(PlacementPosition(*placement));
}

void MoveToWorkerPoint::OnExecute() {
    MoveTo(_defaultPoint->position());
}

}  // namespace Core::Tasks
