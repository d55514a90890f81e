#pragma once

#include <array>
#include <vector>

#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "progression/items_provider.hpp"

// The catalogue as a configuration asset: `_allItems`, grouped by grade when it is read,
// each group in catalogue order. Templates without a rarity are in no group.
class ItemsProviderConfig : public engine::Asset, public IItemsProvider {
public:
    using Interfaces = di::Types<IItemsProvider>;

    ItemsProviderConfig() = default;
    // The container hands out copies of the asset; a copy has no identifier of its own.
    ItemsProviderConfig(const ItemsProviderConfig& other);
    ItemsProviderConfig& operator=(const ItemsProviderConfig&) = delete;

    void Fields(engine::FieldVisitor& visit) override;

    const Items& AllItems() const override { return _allItems; }
    const Items& GetItemsByRarity(BasicRarityType rarity) const override;
    Items GetUnitItemsByRarity(BasicRarityType rarity) const override;
    Items GetEquipmentItemsByRarity(BasicRarityType rarity) const override;

private:
    void BuildRarityMap();

    Items _allItems;
    std::array<Items, 4> _rarityMap;
};
