#pragma once

class InventoryContext;
class InventoryEntity;
class InventoryScriptableEntity;
class PlacementContext;
class PlacementEntity;
class PlacementScriptableEntity;
class PlayerEntity;

namespace Core::Components {

// Factories of new entities from their definitions.
class ContextsExtensions {
public:
    ContextsExtensions() = delete;

    // A new item of the definition for the owner: Asset, Player, then the definition's stamp.
    static InventoryEntity* CreateEntity(InventoryContext& context, PlayerEntity& owner,
                                         const InventoryScriptableEntity& data);

    // A new placement of the definition: Asset, the Init flag, then the definition's stamp.
    // The caller gives it OwnerPoint and Price (and GuestsCapacityPrice when it has guests).
    static PlacementEntity* CreateEntity(PlacementContext& context,
                                         const PlacementScriptableEntity& data);
};

}  // namespace Core::Components
