#include "model/assets/placement_scriptable_entity.hpp"

#include "gen/placement.hpp"

void PlacementScriptableEntity::Setup(PlacementEntity& /*entity*/) const {}

void PlacementScriptableEntity::Setup(ecs::Entity& entity) const {
    Setup(dynamic_cast<PlacementEntity&>(entity));
}
