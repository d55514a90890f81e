/*
 * Reacts when a unit has both a CombatIndex and a battle view, and copies its home spot's position
 * and rotation to the view.
 */
#include "presentation/battle/bind_units_system.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "presentation/unit_view.hpp"

namespace View::Systems {

void BindUnitsSystem::Construct(Contexts& contexts) {
    InitContext(contexts.unit());
}

std::unique_ptr<ecs::ICollector> BindUnitsSystem::GetTrigger(ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(
        UnitMatcher::AllOf({UnitMatcher::CombatIndex(), UnitMatcher::BattleView()}));
}

bool BindUnitsSystem::Filter(UnitEntity* entity) {
    // A unit that lost either component after being collected is dropped here, since Execute reads
    // both without asking.
    return entity->hasCombatIndex() && entity->hasBattleView();
}

void BindUnitsSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        UnitView* view = unit->battleView()->Target;
        // An empty view skips this unit only; the rest of the batch is still placed.
        if (view == nullptr) {
            continue;
        }
        const engine::Transform* spot = spots.Home(*unit);
        if (spot == nullptr) {
            // The spot lists are meant to cover the largest party and every level; a unit
            // they miss still fights, seen where its view was made.
            engine().log().Warning("BindUnitsSystem: no spot for " + unit->ToString() + " in " +
                                   std::string(BattleSpots::SideName(unit->isEnemy())) +
                                   " at index " + std::to_string(unit->combatIndex()->Value));
            continue;
        }
        // The values are copied and the view is not made a child of the spot, so moving the spot
        // later does not carry the view along.
        view->transform().SetPosition(spot->position());
        view->transform().SetRotation(spot->rotation());
    }
}

}  // namespace View::Systems
