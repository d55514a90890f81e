#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "progression/items_provider.hpp"

// The catalogue as a configuration asset: `_allItems`, grouped by grade on first use, each
// group in catalogue order. Templates without a rarity are in no group.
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
    const std::array<Items, 4>& RarityMap() const;

    Items _allItems;
    // Grouped when first asked for, not when the catalogue is read: files load in path order,
    // and a template in a later file has no rarity yet while the catalogue's fields are read.
    mutable std::optional<std::array<Items, 4>> _rarityMap;
};
