/*
 * Grants one fixed item without drawing from the generator, so later draws of the same grant are
 * unaffected.
 */
#include "progression/loot/loot_inventory_item.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_give.hpp"

void LootInventoryItem::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_item", _item);
    visit("_count", _count);
    Meta::LootFields::RequireSet(visit, *this, "_item", _item);
}

void LootInventoryItem::OnTakeLoot(Contexts& contexts, PlayerEntity& player,
                                   SeededRandom& /*random*/, GameEventEntity& lootEvent) const {
    // An unset item gives nothing, which covers loot built without reading its fields.
    if (_item != nullptr) {
        Meta::LootGive::AsMade(contexts, player, *_item, _count, lootEvent);
    }
}
