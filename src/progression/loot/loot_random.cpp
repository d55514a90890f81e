/*
 * Picks one nested loot by a single draw and takes it into the current loot event. OnTakeLoot
 * draws, sorts a copy of the entries by chance and lets Pick choose. Pick relies on that order,
 * and the index it returns belongs to the sorted list, not to _items.
 */
#include "progression/loot/loot_random.hpp"

#include <algorithm>

#include "platform/engine/field_visitor.hpp"
#include "progression/loot/loot_fields.hpp"
#include "progression/loot/loot_grant.hpp"
#include "tavern/seeded_random.hpp"

void LootRandom::RandomItem::Fields(engine::FieldVisitor& visit) {
    visit("Item", Item);
    visit("Chance", Chance);
}

void LootRandom::Fields(engine::FieldVisitor& visit) {
    LootItem::Fields(visit);
    visit("_items", _items);
    if (visit.reading()) {
        // The entries are structs rather than pointers, so RequireEntries cannot check them and
        // its two tests are made here.
        if (_items.empty()) {
            Meta::LootFields::Refuse(visit, *this, "_items", "has no entry");
        }
        for (const RandomItem& entry : _items) {
            if (entry.Item == nullptr) {
                Meta::LootFields::Refuse(visit, *this, "_items", "has an entry that is not set");
            }
        }
    }
}

std::vector<const LootItem*> LootRandom::NestedLoot() const {
    std::vector<const LootItem*> nested;
    for (const RandomItem& entry : _items) {
        nested.push_back(entry.Item);
    }
    return nested;
}

std::vector<LootRandom::RandomItem> LootRandom::Ordered(const std::vector<RandomItem>& items) {
    std::vector<RandomItem> ordered = items;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const RandomItem& a, const RandomItem& b) { return a.Chance > b.Chance; });
    return ordered;
}

std::size_t LootRandom::Pick(const std::vector<RandomItem>& ordered, float x) {
    std::size_t index = 0;
    // Chances descend, so the last match is the deepest one. With 0.9, 0.5 and 0.1, a draw of 0.3
    // gives index 1, 0.05 gives 2, and 0.95 stays at 0.
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        if (ordered[i].Chance > x) {
            index = i;
        }
    }
    return index;
}

void LootRandom::OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                            GameEventEntity& lootEvent) const {
    // Drawn before the empty check, so an empty list still uses up one draw.
    const float x = random.NextFraction();
    const std::vector<RandomItem> ordered = Ordered(_items);
    if (ordered.empty()) {
        Meta::LootGrant::Skip("LootRandom \"" + id() + "\" has no entry to take");
        return;
    }
    const LootItem* item = ordered[Pick(ordered, x)].Item;
    if (item != nullptr) {
        item->TakeLoot(contexts, player, random, &lootEvent);
    }
}
