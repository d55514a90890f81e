/*
 * Graph actions and conditions that look up game entities or make small changes to them.
 * ReadParameters connects the inputs and outputs, actions then work in OnExecute, and conditions
 * answer in OnCheck. Lookups pass their result on through output parameters, where null means
 * nothing was found. GetFirstGuest also works in OnUpdate, so it can carry on until a guest
 * appears.
 */
#include "tutorial/entity_find_tasks.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/game/game_entity_indices.hpp"
#include "gen/placement.hpp"
#include "gen/placement/placement_entity_indices.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/graph/parameters.hpp"
#include "tavern/placement_point.hpp"

namespace Tutorial {

namespace {

// A null point gives an empty name, so callers test the point before using the name as a key.
std::string PointName(const PlacementPoint* point) {
    return point != nullptr ? point->name() : std::string();
}

}  // namespace

void GetLocalPlayer::ReadParameters(graph::Parameters& params) {
    params.Read("OutPlayer", OutPlayer);
}

void GetLocalPlayer::OnExecute() {
    OutPlayer.Set(_contexts->player().localEntity());
}

void GetFirstGuest::ReadParameters(graph::Parameters& params) {
    params.Read("OutUnit", OutUnit);
    params.Read("SkipIfExists", SkipIfExists);
}

void GetFirstGuest::OnExecute() {
    // Keeps a guest found earlier, so running the action again does not switch to another one.
    if (SkipIfExists && OutUnit.Value() != nullptr) {
        EndAction(true);
        return;
    }
    // Tries at once, so a guest already present ends the action without waiting for an update.
    OnUpdate();
}

void GetFirstGuest::OnUpdate() {
    if (!isRunning()) {
        return;
    }
    // Requires the scene object and view too, so a guest still without them is not returned. The
    // loop takes the first match; with none, the action stays running.
    auto& guests = _contexts->unit().GetGroup(
        UnitMatcher::AllOf({UnitMatcher::Guest(), UnitMatcher::GameObject(), UnitMatcher::View()}));
    for (UnitEntity* guest : guests.GetEntities()) {
        OutUnit.Set(guest);
        EndAction(true);
        return;
    }
}

void GetGameEntityByPoint::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Point", Point);
    params.Read("OutEntity", OutEntity);
}

void GetGameEntityByPoint::OnExecute() {
    // Written even when nothing is found, so a result from an earlier run does not linger. The
    // site is keyed by the point's name.
    OutEntity.Set(Point != nullptr ? GetEntityWithId(_contexts->game(), PointName(Point))
                                   : nullptr);
    EndAction(true);
}

void GetPlacementByPoint::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Point", Point);
    params.Read("OutPlacement", OutPlacement);
}

void GetPlacementByPoint::OnExecute() {
    // Keyed by the point itself, unlike the site lookup, which goes by name.
    OutPlacement.Set(Point != nullptr ? GetEntityWithOwnerPoint(_contexts->placement(), Point)
                                      : nullptr);
    EndAction(true);
}

void GetUnitPlacement::ReadParameters(graph::Parameters& params) {
    params.Read("Unit", Unit);
    params.Read("OutPlacement", OutPlacement);
}

void GetUnitPlacement::OnExecute() {
    UnitEntity* unit = Unit.Value();
    // A unit without a placement clears the output.
    OutPlacement.Set(unit != nullptr && unit->hasPlacement() ? unit->placement()->Target : nullptr);
    EndAction(true);
}

void HasPlacement::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Point", Point);
}

bool HasPlacement::OnCheck() {
    return Point != nullptr && GetEntityWithOwnerPoint(_contexts->placement(), Point) != nullptr;
}

void EntityHasRank::ReadParameters(graph::Parameters& params) {
    params.Read("Target", Target);
    params.Read("Value", Value);
}

bool EntityHasRank::OnCheck() {
    IRankEntity* target = Target.Value();
    // The value is a minimum: for 3, ranks 3 and 4 pass and 2 fails, as does a target without a
    // rank.
    return target != nullptr && target->hasRank() && target->rank()->Value >= Value;
}

void AddObjectivesCapacity::ReadParameters(graph::Parameters& params) {
    params.Read("Value", Value);
}

void AddObjectivesCapacity::OnExecute() {
    if (PlayerEntity* player = _contexts->player().localEntity()) {
        // A missing component counts as 0, so adding 2 gives 2 the first time and 4 the next. Each
        // run adds again.
        const int current =
            player->hasObjectivesCapacity() ? player->objectivesCapacity()->Value : 0;
        player->ReplaceObjectivesCapacity(current + Value);
    }
    EndAction(true);
}

void UnlockPoint::ReadParameters(graph::Parameters& params) {
    params.ReadValue("Point", Point);
}

void UnlockPoint::OnExecute() {
    if (Point != nullptr) {
        if (GameEntity* site = GetEntityWithId(_contexts->game(), PointName(Point))) {
            site->isLock(false);
        }
    }
    // Ends with true even when no site was found, so the graph is not held up here.
    EndAction(true);
}

}  // namespace Tutorial
