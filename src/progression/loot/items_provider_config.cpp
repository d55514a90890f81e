/*
 * Serves the item catalogue whole, by grade, or by grade and kind. The grade lookups share one
 * table, built from the list on the first request and dropped when the fields are read again. The
 * unit and equipment lookups filter one group of that table into a new list.
 */
#include "progression/loot/items_provider_config.hpp"

#include <utility>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/loot/item_rarity.hpp"
#include "progression/loot/loot_fields.hpp"

// The group table is not copied, so a copy builds its own from its list on first use.
ItemsProviderConfig::ItemsProviderConfig(const ItemsProviderConfig& other)
    : engine::Asset(), _allItems(other._allItems) {}

void ItemsProviderConfig::Fields(engine::FieldVisitor& visit) {
    visit("_allItems", _allItems);
    Meta::LootFields::RequireEntries(visit, *this, "_allItems", _allItems);
    if (visit.reading()) {
        // Groups built from an earlier list would otherwise outlive it.
        _rarityMap.reset();
    }
}

const std::array<IItemsProvider::Items, 4>& ItemsProviderConfig::RarityMap() const {
    if (!_rarityMap) {
        std::array<Items, 4> map;
        for (const InventoryScriptableEntity* item : _allItems) {
            if (const auto grade = Meta::GradeOf(item)) {
                map[static_cast<std::size_t>(*grade)].push_back(item);
            }
        }
        _rarityMap = std::move(map);
    }
    return *_rarityMap;
}

const IItemsProvider::Items& ItemsProviderConfig::GetItemsByRarity(BasicRarityType rarity) const {
    static const Items none;
    const auto index = static_cast<std::size_t>(rarity);
    const auto& map = RarityMap();
    // A grade past the table, such as 4, gets the shared empty list; being static, it keeps the
    // returned reference valid.
    return index < map.size() ? map[index] : none;
}

IItemsProvider::Items ItemsProviderConfig::GetUnitItemsByRarity(BasicRarityType rarity) const {
    Items units;
    // Entries here are never null: GradeOf gives null no grade, so RarityMap leaves it out.
    for (const InventoryScriptableEntity* item : GetItemsByRarity(rarity)) {
        if (item->HasUnit) {
            units.push_back(item);
        }
    }
    return units;
}

IItemsProvider::Items ItemsProviderConfig::GetEquipmentItemsByRarity(BasicRarityType rarity) const {
    Items equipment;
    for (const InventoryScriptableEntity* item : GetItemsByRarity(rarity)) {
        if (!item->HasUnit) {
            equipment.push_back(item);
        }
    }
    return equipment;
}
