/*
 * Creates items and placements from their definitions. Both factories attach the Asset component
 * before Setup stamps the rest, so the entity already names its definition while the stamp is
 * applied.
 */
#include "model/contexts_extensions.hpp"

#include "gen/inventory.hpp"
#include "gen/placement.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "model/assets/placement_scriptable_entity.hpp"

namespace Core::Components {

InventoryEntity* ContextsExtensions::CreateEntity(InventoryContext& context, PlayerEntity& owner,
                                                  const InventoryScriptableEntity& data) {
    InventoryEntity* entity = context.CreateEntity();
    // The component gets the definition's address, not a copy, so the definition must outlive the
    // item. The same address later serves as part of the item's index key.
    entity->AddAsset(&data);
    entity->AddPlayer(&owner);
    data.Setup(*entity);
    return entity;
}

PlacementEntity* ContextsExtensions::CreateEntity(PlacementContext& context,
                                                  const PlacementScriptableEntity& data) {
    PlacementEntity* entity = context.CreateEntity();
    entity->AddAsset(&data);
    entity->isInit(true);
    data.Setup(*entity);
    return entity;
}

}  // namespace Core::Components
