#pragma once

#include "platform/ecs/ordered_set.hpp"

class InventoryContext;
class InventoryEntity;
class InventoryScriptableEntity;
class PlayerEntity;
class UnitContext;
class UnitEntity;

namespace Core::Components {

// The three indices with composite keys, made once on empty contexts: "CardItem" (the unit
// that embodies a card), "PrimaryItem" (an owner's stack of an asset) and "AssetItem" (all of
// an owner's items of an asset). Entities flagged Destroyed leave them at once.
void AddCoreEntityIndices(UnitContext& unit, InventoryContext& inventory);

// Lookups of the composite-key indices.
class ContextExtensions {
public:
    ContextExtensions() = delete;

    // The unit not flagged Destroyed that embodies the card, or nullptr. The card needs Player.
    static UnitEntity* GetEntityWithCardItem(UnitContext& context, const InventoryEntity& item);

    // The owner's primary stack of the asset not flagged Destroyed, or nullptr.
    static InventoryEntity* GetEntityWithPrimaryItem(InventoryContext& context,
                                                     const PlayerEntity& owner,
                                                     const InventoryScriptableEntity& asset);

    // The owner's items of the asset not flagged Destroyed: the index's own live set.
    static const ecs::OrderedSet<InventoryEntity*>& GetEntitiesWithAssetItem(
        InventoryContext& context, const PlayerEntity& owner,
        const InventoryScriptableEntity& asset);
};

}  // namespace Core::Components
