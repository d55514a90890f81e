#include "model/assets/unit_scriptable_entity.hpp"

#include "gen/unit.hpp"

void UnitScriptableEntity::Setup(UnitEntity& /*entity*/) const {}

void UnitScriptableEntity::Setup(ecs::Entity& entity) const {
    Setup(dynamic_cast<UnitEntity&>(entity));
}
