/*
 * Passes a take on to each nested item in list order, skipping null entries.
 */
#include "progression/loot/bundle_loot.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/loot/loot_fields.hpp"
#include "tavern/rarity_type.hpp"

void BundleLoot::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_rarity", _rarity);
    visit("_imageOpen", _imageOpen);
    visit("_imageClose", _imageClose);
    visit("_items", _items);
    Meta::LootFields::RequireEntries(visit, *this, "_items", _items, true);
}

void BundleLoot::OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                            GameEventEntity& lootEvent) const {
    for (const LootItem* item : _items) {
        if (item != nullptr) {
            // The items share one generator and one loot event, so an item's draws follow those of
            // the items before it and reordering _items can change the outcome.
            item->TakeLoot(contexts, player, random, &lootEvent);
        }
    }
}
