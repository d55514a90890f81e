#pragma once

#include <vector>

#include "progression/loot_item.hpp"

// Loot of one of several loot items, chosen by one draw against thresholds: with the entries
// ordered by chance, highest first, the draw picks the deepest entry whose chance still
// exceeds it, and the first (most likely) entry when none below it does.
class LootRandom : public LootItem {
public:
    struct RandomItem {
        const LootItem* Item = nullptr;
        float Chance = 0.0f;
        void Fields(engine::FieldVisitor& visit);
    };

    void Fields(engine::FieldVisitor& visit) override;
    std::vector<const LootItem*> NestedLoot() const override;

    // The entry a draw of `x` picks, in `items` order; 0 for fewer than two entries.
    static std::size_t Pick(const std::vector<RandomItem>& ordered, float x);
    // `items` ordered by chance, highest first; equal chances keep their order.
    static std::vector<RandomItem> Ordered(const std::vector<RandomItem>& items);

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    std::vector<RandomItem> _items;
};
