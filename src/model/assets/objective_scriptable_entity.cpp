#include "model/assets/objective_scriptable_entity.hpp"

#include "gen/objective.hpp"

void ObjectiveScriptableEntity::Setup(ObjectiveEntity& /*entity*/) const {}

void ObjectiveScriptableEntity::Setup(ecs::Entity& entity) const {
    Setup(dynamic_cast<ObjectiveEntity&>(entity));
}
