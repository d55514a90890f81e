/*
 * Applies two configured dependency tables when a placement's Asset is added or changed. The first
 * is keyed by the placement's asset and creates further placements; the second is keyed by the
 * point it stands on and unlocks other points. Construct must run first, because Execute's helpers
 * reach both contexts through the stored pointer.
 */
#include "tavern/systems/placement/dependencies_placements_system.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tavern/placement_point.hpp"
#include "tavern/systems/placement/placement_on_point.hpp"

namespace Core::Systems::Placement {

void DependenciesPlacementsSystem::DependencyItem::Fields(engine::FieldVisitor& visit) {
    visit("Depends", Depends);
    visit("Point", Point);
    visit("Entity", Entity);
}

void DependenciesPlacementsSystem::DependencyPoints::Fields(engine::FieldVisitor& visit) {
    visit("Depends", Depends);
    visit("Target", Target);
}

void DependenciesPlacementsSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.placement());
}

void DependenciesPlacementsSystem::Fields(engine::FieldVisitor& visit) {
    visit("_items", _items);
    visit("_depsPoints", _depsPoints);
}

std::unique_ptr<ecs::ICollector> DependenciesPlacementsSystem::GetTrigger(
    ecs::Context<PlacementEntity>& context) {
    return context.CreateCollector(PlacementMatcher::Asset());
}

bool DependenciesPlacementsSystem::Filter(PlacementEntity* entity) {
    return entity->hasAsset() && entity->asset()->Value != nullptr;
}

void DependenciesPlacementsSystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        MakeDependents(*placement->asset()->Value);
        // A placement without an owner point can still bring in its dependents, but it unlocks
        // nothing.
        if (placement->hasOwnerPoint() && placement->ownerPoint()->Value != nullptr) {
            UnlockPoints(*placement->ownerPoint()->Value);
        }
    }
}

void DependenciesPlacementsSystem::MakeDependents(const PlacementScriptableEntity& data) {
    PlacementContext& context = _contexts->placement();
    for (const DependencyItem& item : _items) {
        // Keys are compared by address, so an entry applies only to that very asset. The loop goes
        // on after a match, since several entries may depend on the same asset; entries with a
        // missing point or entity are ignored.
        if (item.Depends != &data || item.Point == nullptr || item.Entity == nullptr) {
            continue;
        }
        // An occupied point is left alone, so a repeated Asset change does not put a second
        // placement on it.
        if (GetEntityWithOwnerPoint(context, item.Point) != nullptr) {
            continue;
        }
        PlacementOnPoint::Create(context, *item.Point, *item.Entity, true);
    }
}

void DependenciesPlacementsSystem::UnlockPoints(const PlacementPoint& point) {
    for (const DependencyPoints& entry : _depsPoints) {
        if (entry.Depends != &point || entry.Target == nullptr) {
            continue;
        }
        // The point's name serves as the id of its game entity; a target with no such entity is
        // skipped. Locks are only ever cleared here, and clearing one twice changes nothing.
        if (GameEntity* site = GetEntityWithId(_contexts->game(), entry.Target->name())) {
            site->isLock(false);
        }
    }
}

}  // namespace Core::Systems::Placement
