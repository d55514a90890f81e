#pragma once

#include <cstdint>

#include "progression/loot_item.hpp"

class InventoryScriptableEntity;

// Loot of one item of a template: `_count` of it when the template is counted (pieces,
// stackables), else one item (equipment) whatever `_count` says.
class LootInventoryItem : public LootItem {
public:
    void Fields(engine::FieldVisitor& visit) override;

    const InventoryScriptableEntity* Item() const { return _item; }

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    const InventoryScriptableEntity* _item = nullptr;
    std::int32_t _count = 1;
};
