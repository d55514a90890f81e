/*
 * Declares a loot item that is made of other loot items and also presents itself as a lootbox
 * through its rarity and two images.
 */
#pragma once

#include <vector>

#include "progression/loot/i_lootbox_view.hpp"
#include "progression/loot_item.hpp"

// Loot of several loot items, taken in order into the same loot event.
class BundleLoot : public LootItem, public ILootboxView {
public:
    void Fields(engine::FieldVisitor& visit) override;
    // Returns a copy of the list, whose pointers still refer to the same items; Items gives the
    // list itself by reference.
    std::vector<const LootItem*> NestedLoot() const override { return _items; }

    const RarityType* Rarity() const override { return _rarity; }
    const ui::Sprite* ImageOpen() const override { return _imageOpen; }
    const ui::Sprite* ImageClose() const override { return _imageClose; }

    const std::vector<const LootItem*>& Items() const { return _items; }

protected:
    void OnTakeLoot(Contexts& contexts, PlayerEntity& player, SeededRandom& random,
                    GameEventEntity& lootEvent) const override;

private:
    // These pointers stay null until Fields fills them in.
    const RarityType* _rarity = nullptr;
    const ui::Sprite* _imageOpen = nullptr;
    const ui::Sprite* _imageClose = nullptr;
    std::vector<const LootItem*> _items;
};
