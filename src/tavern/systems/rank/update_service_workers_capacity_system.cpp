/*
 * Uses a newly servable placement only as a signal: the pool size is worked out afresh from the
 * whole servable group and stored on the local player beside the existing workers.
 */
#include "tavern/systems/rank/update_service_workers_capacity_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"

namespace Core::Systems::Player {

// Filter and Execute dereference the pointers set here, so this must run before either.
void UpdateServiceWorkersCapacitySystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    _servable = &contexts.placement().GetGroup(PlacementMatcher::Servable());
    InitContext(contexts.placement());
}

void UpdateServiceWorkersCapacitySystem::Fields(engine::FieldVisitor& visit) {
    visit("_placementsPerWorker", _placementsPerWorker);
}

std::int32_t UpdateServiceWorkersCapacitySystem::CapacityFor(std::int32_t servable,
                                                             std::int32_t placementsPerWorker) {
    // With 3 placements per worker, 7 servable ones give 7 / 3 + 1 = 3. The test also prevents a
    // division by zero.
    return placementsPerWorker > 0 ? servable / placementsPerWorker + 1 : 1;
}

std::unique_ptr<ecs::ICollector> UpdateServiceWorkersCapacitySystem::GetTrigger(
    ecs::Context<PlacementEntity>& context) {
    return context.CreateCollector(PlacementMatcher::Servable());
}

bool UpdateServiceWorkersCapacitySystem::Filter(PlacementEntity* entity) {
    // Execute dereferences the local player unchecked and relies on this test.
    return entity->isServable() && _contexts->player().localEntity() != nullptr;
}

void UpdateServiceWorkersCapacitySystem::Execute(std::vector<PlacementEntity*>& /*entities*/) {
    PlayerEntity& player = *_contexts->player().localEntity();
    ecs::OrderedSet<UnitEntity*> units;
    if (player.hasServiceWorkers()) {
        // Replacing the component sets units and capacity together, so the current units are
        // copied out first and handed back.
        units = player.serviceWorkers()->Units;
    }
    player.ReplaceServiceWorkers(
        std::move(units),
        CapacityFor(static_cast<std::int32_t>(_servable->count()), _placementsPerWorker));
}

}  // namespace Core::Systems::Player
