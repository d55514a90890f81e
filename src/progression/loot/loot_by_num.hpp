#pragma once

#include <cstdint>

#include "progression/loot_item.hpp"

// Loot of another loot taken `_count` times, each take drawing on from the same generator.
class LootByNum : public LootItem {
public:
    void Fields(engine::FieldVisitor& visit) override;
    std::vector<const LootItem*> NestedLoot() const override { return {_item}; }
    const char* NestedLootField() const override { return "_item"; }

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    const LootItem* _item = nullptr;
    std::int32_t _count = 1;
};
