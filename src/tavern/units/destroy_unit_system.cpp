#include "tavern/units/destroy_unit_system.hpp"

#include <utility>

#include "combat/battle/battle_teardown.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "tavern/systems/orders/order_release.hpp"
#include "tavern/units/scene_object_release.hpp"

namespace Core::Systems::Unit {

namespace {

// A placement must not keep a destroyed unit in its seats; the replace tells its listeners.
void LeaveSeats(UnitEntity& unit, PlacementEntity* placement) {
    if (placement == nullptr || !placement->isEnabled()) {
        return;
    }
    if (placement->hasGuests() && placement->guests()->Units.contains(&unit)) {
        auto units = placement->guests()->Units;
        units.erase(&unit);
        placement->ReplaceGuests(std::move(units), placement->guests()->Capacity);
    }
    if (placement->hasWorkers() && placement->workers()->Units.contains(&unit)) {
        auto units = placement->workers()->Units;
        units.erase(&unit);
        placement->ReplaceWorkers(std::move(units), placement->workers()->Capacity);
    }
}

// A worker must not keep a unit that is gone as its client: the entity is handed out again, and
// the guest made in it would seem to be served already, so that no worker takes it.
void LeaveClients(ecs::Group<UnitEntity>& clients, const UnitEntity& unit) {
    for (UnitEntity* worker : clients.GetEntities()) {
        if (worker->client()->Target == &unit) {
            worker->ReplaceClient(nullptr);
        }
    }
}

}  // namespace

DestroyUnitSystem::DestroyUnitSystem(Contexts& contexts)
    : GroupCleanupSystem(contexts.unit().GetGroup(UnitMatcher::Destroyed())),
      _contexts(contexts),
      _clients(contexts.unit().GetGroup(UnitMatcher::Client())) {}

void DestroyUnitSystem::Clean(UnitEntity& unit) {
    if (unit.hasPlacement()) {
        LeaveSeats(unit, unit.placement()->Target);
    }
    LeaveClients(_clients, unit);
    if (unit.hasGameObject()) {
        ReleaseSceneObject(unit.gameObject()->Target);
        unit.RemoveGameObject();
    }
    // A guest that goes with an order still pending leaves its item to the next guest.
    OrderRelease::Release(unit);
    // An effect must not outlive the unit it acts on.
    CoreCombat::BattleTeardown::DestroyEffectsOn(_contexts, unit);
    unit.Destroy();
}

}  // namespace Core::Systems::Unit
