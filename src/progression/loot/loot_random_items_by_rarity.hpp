#pragma once

#include <vector>

#include "progression/loot_item.hpp"
#include "tavern/basic_rarity_type.hpp"

class InventoryScriptableEntity;

// Loot of one item of `_items`: one draw picks the rarity against `_rarityChances` (thresholds
// by grade), a second the item among those of that rarity.
class LootRandomItemsByRarity : public LootItem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    const std::vector<const InventoryScriptableEntity*>& Items() const { return _items; }
    const std::vector<float>& RarityChances() const { return _rarityChances; }
    // The items of `_items` of that grade, in order.
    std::vector<const InventoryScriptableEntity*> ItemsOf(BasicRarityType rarity) const;

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    std::vector<const InventoryScriptableEntity*> _items;
    std::vector<float> _rarityChances;
};
