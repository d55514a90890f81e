#include "model/assets/inventory_scriptable_entity.hpp"

#include "gen/inventory.hpp"

void InventoryScriptableEntity::Setup(InventoryEntity& /*entity*/) const {}

void InventoryScriptableEntity::Setup(ecs::Entity& entity) const {
    Setup(dynamic_cast<InventoryEntity&>(entity));
}
