/*
 * Ties a unit entity to the blackboard and state events of its graph. Setup stores the entity,
 * subscribes to its placement changes and writes the first blackboard values; from then on
 * OnPlacement refreshes "ActionTime" and OnStateEnter stamps the clock's time on the entity.
 * OnDestroy undoes the subscriptions and the hold that Setup took.
 */
#include "tavern/tasks/base/unit.hpp"

#include <stdexcept>

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "model/assets/unit_scriptable_entity.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/graph/blackboard_component.hpp"
#include "platform/rtti/cached_cast.hpp"
#include "save/local_clock.hpp"

namespace Core::Behaviors {

namespace {

const UnitScriptableEntity* DataOf(const UnitEntity& unit) {
    return unit.hasAsset() ? unit.asset()->Value : nullptr;
}

}  // namespace

void Unit::Setup(ecs::Entity& entity) {
    auto* unit = rtti::CachedCast<UnitEntity>(&entity);
    // Tested before anything is stored or subscribed, so a refused entity leaves _entity null and
    // OnDestroy has nothing to undo.
    if (unit == nullptr) {
        throw std::invalid_argument("Unit behaviour of " + gameObject().name() + " set up with " +
                                    entity.ToString() + ", which is not a unit");
    }
    _entity = unit;
    _entity->Retain(this);
    _entity->AddUnitPlacementListener(this);
    _entity->AddUnitPlacementRemovedListener(this);
    if (auto* blackboard = gameObject().GetComponent<graph::BlackboardComponent>()) {
        _blackboard = &blackboard->blackboard();
        if (const UnitScriptableEntity* data = DataOf(*_entity)) {
            _blackboard->SetFloat("MovementTime", data->MovementTime());
        }
    }
    // A placement made before the listener was added is passed on by hand here. This has to follow
    // the blackboard lookup, because OnPlacement returns at once while _blackboard is null.
    if (_entity->hasPlacement()) {
        OnPlacement(_entity, _entity->placement()->Target);
    }
}

// Scales the placement's time by the unit's own factor: 4 with a scale of 0.5 gives 2. When an
// asset or its data is absent, the earlier "ActionTime" stays on the blackboard.
void Unit::OnPlacement(UnitEntity* entity, PlacementEntity* target) {
    if (_blackboard == nullptr || target == nullptr || !target->hasAsset()) {
        return;
    }
    const PlacementScriptableEntity* placement = target->asset()->Value;
    const UnitScriptableEntity* data = DataOf(*entity);
    if (placement != nullptr && data != nullptr) {
        _blackboard->SetFloat("ActionTime", placement->ActionTime() * data->ActionTimeScale());
    }
}

void Unit::OnPlacementRemoved(UnitEntity* /*entity*/) {}

void Unit::OnStateEnter(const graph::State& /*state*/) {
    if (_entity != nullptr && _entity->isEnabled() && _clock != nullptr) {
        _entity->ReplaceStateTime(_clock->Now());
    }
}

void Unit::OnStateUpdate(const graph::State& state) {
    // Nothing to do; the base's answer lets the graph owner stop telling every tick.
    graph::StateListener::OnStateUpdate(state);
}

void Unit::OnStateExit(const graph::State& /*state*/) {}

void Unit::OnDestroy() {
    if (_entity == nullptr) {
        return;
    }
    if (_entity->isEnabled()) {
        if (_entity->hasUnitPlacementListener()) {
            _entity->RemoveUnitPlacementListener(this);
        }
        if (_entity->hasUnitPlacementRemovedListener()) {
            _entity->RemoveUnitPlacementRemovedListener(this);
        }
    }
    // The hold goes last: once it is released the entity may be reused, so the listeners have to
    // be off it by then.
    _entity->Release(this);
    _entity = nullptr;
}

}  // namespace Core::Behaviors
