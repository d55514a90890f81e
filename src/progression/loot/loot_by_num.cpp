/*
 * Grants a nested loot several times over, handing the current loot event to each take.
 */
#include "progression/loot/loot_by_num.hpp"

#include "progression/loot/loot_fields.hpp"

void LootByNum::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_item", _item);
    visit("_count", _count);
    Meta::LootFields::RequireSet(visit, *this, "_item", _item);
}

void LootByNum::OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                           GameEventEntity& lootEvent) const {
    if (_item == nullptr) {
        return;
    }
    // A count of zero or below grants nothing; with 3, the second take starts from the generator
    // state the first left behind.
    for (std::int32_t i = 0; i < _count; ++i) {
        _item->TakeLoot(contexts, player, random, &lootEvent);
    }
}
