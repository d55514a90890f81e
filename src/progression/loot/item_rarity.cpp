/*
 * Reads a template's grade through its rarity, treating a null template, one without a rarity and
 * one whose rarity is unset alike as ungraded.
 */
#include "progression/loot/item_rarity.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "tavern/rarity_type.hpp"

namespace Meta {

std::optional<BasicRarityType> GradeOf(const InventoryScriptableEntity* item) {
    if (item == nullptr || !item->HasRarity || item->RarityValue == nullptr) {
        return std::nullopt;
    }
    return item->RarityValue->BasicRarityType();
}

bool HasGrade(const InventoryScriptableEntity* item, BasicRarityType rarity) {
    // An empty optional equals no grade, so an ungraded template matches nothing, not even Simple.
    return GradeOf(item) == rarity;
}

}  // namespace Meta
