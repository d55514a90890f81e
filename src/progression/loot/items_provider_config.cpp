#include "progression/loot/items_provider_config.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "progression/loot/item_rarity.hpp"
#include "progression/loot/loot_fields.hpp"

ItemsProviderConfig::ItemsProviderConfig(const ItemsProviderConfig& other)
    : engine::Asset(), _allItems(other._allItems), _rarityMap(other._rarityMap) {}

void ItemsProviderConfig::Fields(engine::FieldVisitor& visit) {
    visit("_allItems", _allItems);
    Meta::LootFields::RequireEntries(visit, *this, "_allItems", _allItems);
    if (visit.reading()) {
        BuildRarityMap();
    }
}

void ItemsProviderConfig::BuildRarityMap() {
    for (Items& list : _rarityMap) {
        list.clear();
    }
    for (const InventoryScriptableEntity* item : _allItems) {
        if (const auto grade = Meta::GradeOf(item)) {
            _rarityMap[static_cast<std::size_t>(*grade)].push_back(item);
        }
    }
}

const IItemsProvider::Items& ItemsProviderConfig::GetItemsByRarity(BasicRarityType rarity) const {
    static const Items none;
    const auto index = static_cast<std::size_t>(rarity);
    return index < _rarityMap.size() ? _rarityMap[index] : none;
}

IItemsProvider::Items ItemsProviderConfig::GetUnitItemsByRarity(BasicRarityType rarity) const {
    Items units;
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
