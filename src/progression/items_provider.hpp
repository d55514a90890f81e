#pragma once

#include <vector>

#include "tavern/basic_rarity_type.hpp"

class InventoryScriptableEntity;

// The catalogue of inventory templates by the grade of their rarity. The lists of a grade
// without templates are empty.
class IItemsProvider {
public:
    using Items = std::vector<const InventoryScriptableEntity*>;

    virtual ~IItemsProvider() = default;

    virtual const Items& AllItems() const = 0;
    // The templates of the grade, in catalogue order.
    virtual const Items& GetItemsByRarity(BasicRarityType rarity) const = 0;
    // Those of them that make a unit card.
    virtual Items GetUnitItemsByRarity(BasicRarityType rarity) const = 0;
    // Those of them that make no unit: equipment, and pieces that carry the grade.
    virtual Items GetEquipmentItemsByRarity(BasicRarityType rarity) const = 0;
};
