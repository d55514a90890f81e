#pragma once

#include "gen/inventory.hpp"
#include "platform/engine/object.hpp"
#include "ui/meta/cards/ui_characters_item.hpp"

namespace ui {
class Text;
}

namespace UI {

class UIPrice;

// A card of the fusion list: the card element plus how many duplicates can be fused and what
// one copy pays.
class UICharactersItemFuse : public UICharactersItem, public ICountListener {
public:
    void Setup(UIEntity* uiEntity, InventoryEntity* card) override;
    void OnRank(UnitEntity* unit, std::int32_t rank) override;
    void OnCount(InventoryEntity* card, std::int32_t value) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Text> _fuseNum;
    engine::WeakRef<UIPrice> _fusePrice;

protected:
    void OnClear() override;
};

}  // namespace UI
