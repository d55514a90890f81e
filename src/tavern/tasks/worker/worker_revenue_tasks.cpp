/*
 * Graph tasks that turn a worker's finished work and its placement's revenue into requests on the
 * unit entity, and that move a service worker on to another placement with revenue. The two
 * request tasks only set a component and end at once; CleanupUnitCoreFlagsSystems removes both
 * components at the frame's cleanup, so a reader has to run before it.
 */
#include "tavern/tasks/worker/worker_revenue_tasks.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/tasks/guest/unit_grade.hpp"

namespace Core::Tasks {

void WorkerProcessReward::OnExecute() {
    _unitEntity->ReplaceProcessWorkReward(Types::CurrencyNumber(UnitGrade(*_unitEntity)));
    EndAction(true);
}

void WorkerTakeRevenue::OnExecute() {
    if (_unitEntity->hasPlacement() && _unitEntity->placement()->Target->hasRevenue()) {
        _unitEntity->ReplaceProcessTakeRevenue(_unitEntity->placement()->Target->revenue()->Amount);
    }
    EndAction(true);
}

void SearchServicePlacementRevenue::OnUpdate() {
    if (_unitEntity->hasPlacement() && _unitEntity->placement()->Target->hasRevenue()) {
        EndAction(true);
        return;
    }
    const PlayerEntity* player = _contexts->player().localEntity();
    // Without a local player or its ServiceWorkers nothing counts as held, and the first match is
    // taken.
    const ecs::OrderedSet<UnitEntity*> none;
    const auto& service =
        player != nullptr && player->hasServiceWorkers() ? player->serviceWorkers()->Units : none;
    for (PlacementEntity* placement : _contexts->placement().GetGroup(PlacementMatcher::AllOf(
             {PlacementMatcher::Servable(), PlacementMatcher::Revenue()}))) {
        const bool held = std::any_of(service.begin(), service.end(), [&](const UnitEntity* o) {
            return o != _unitEntity && o->hasPlacement() && o->placement()->Target == placement;
        });
        if (!held) {
            _unitEntity->ReplacePlacement(placement);
            break;
        }
    }
    // Finding nothing also ends in success: the worker keeps the placement it had.
    EndAction(true);
}

}  // namespace Core::Tasks
