/*
 * Grants one item from a list in two draws, first a grade through RollRarity, then an item among
 * those of that grade. There is no fallback to another grade: a rolled grade without items is
 * reported through LootGrant::Skip and gives nothing.
 */
#include "progression/loot/loot_random_items_by_rarity.hpp"

#include <string>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "progression/loot/item_rarity.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_give.hpp"
#include "progression/loot/loot_grant.hpp"
#include "progression/loot/rarity_roll.hpp"
#include "tavern/seeded_random.hpp"

void LootRandomItemsByRarity::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_items", _items);
    visit("_rarityChances", _rarityChances);
    Meta::LootFields::RequireEntries(visit, *this, "_items", _items);
}

std::vector<const InventoryScriptableEntity*> LootRandomItemsByRarity::ItemsOf(
    BasicRarityType rarity) const {
    std::vector<const InventoryScriptableEntity*> found;
    for (const InventoryScriptableEntity* item : _items) {
        // Templates without a rarity match no grade, so they can stand in the list but are not
        // drawn.
        if (Meta::HasGrade(item, rarity)) {
            found.push_back(item);
        }
    }
    return found;
}

void LootRandomItemsByRarity::OnTakeLoot(Contexts& contexts, PlayerEntity& player,
                                         SeededRandom& random, GameEventEntity& lootEvent) const {
    const BasicRarityType rarity = Meta::RollRarity(_rarityChances, random.NextFraction());
    const std::vector<const InventoryScriptableEntity*> items = ItemsOf(rarity);
    // With no items there is nothing to index. Leaving here also skips the second draw, so the
    // takes that follow continue right after the rarity draw.
    if (items.empty()) {
        Meta::LootGrant::Skip("LootRandomItemsByRarity \"" + id() + "\" has no item of rarity " +
                              std::string(LowerCaseName(rarity).value_or("?")));
        return;
    }
    const auto index = random.NextIndex(static_cast<std::uint32_t>(items.size()));
    Meta::LootGive::Counted(contexts, player, *items[index], 1, lootEvent);
}
