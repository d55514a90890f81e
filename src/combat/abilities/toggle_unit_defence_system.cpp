/*
 * Turns changes of a unit's Defence flag into requests to apply or cancel one configured ability.
 * Construct has to run before the rest: it hands the unit context to the base class and stores the
 * contexts in which Execute makes its requests.
 */
#include "combat/abilities/toggle_unit_defence_system.hpp"

#include "combat/abilities/ability_requests.hpp"
#include "combat/ability.hpp"
#include "gen/contexts.hpp"
#include "platform/engine/field_visitor.hpp"

namespace CoreAbilities::Systems {

void ToggleUnitDefenceSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.unit());
}

void ToggleUnitDefenceSystem::Fields(engine::FieldVisitor& visit) {
    ScriptableReactiveSystem::Fields(visit);
    visit("_defenceAbility", _defenceAbility);
}

std::unique_ptr<ecs::ICollector> ToggleUnitDefenceSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    // Removal is collected as well; with additions alone the ability would stay on after the flag
    // goes.
    return context.CreateCollector(UnitMatcher::Defence(), ecs::GroupEvent::AddedOrRemoved);
}

bool ToggleUnitDefenceSystem::Filter(UnitEntity* entity) {
    return _defenceAbility != nullptr && entity->isEnabled();
}

void ToggleUnitDefenceSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        // The flag is read as it stands now, so a unit that gained and lost Defence before this
        // pass gets a Cancel.
        if (unit->isDefence()) {
            AbilityRequests::Apply(*_contexts, *unit, *_defenceAbility, 1, 1);
        } else {
            AbilityRequests::Cancel(*_contexts, *unit, *_defenceAbility);
        }
    }
}

}  // namespace CoreAbilities::Systems
