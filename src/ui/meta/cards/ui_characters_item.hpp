#pragma once

#include "gen/inventory.hpp"
#include "gen/unit.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

class UIRank;

// One card of a card list: portrait, the level and rank stars of the card's unit and its
// rarity colour, following the unit as the card's TargetUnit changes. A tap tells the list
// "ChooseCharacter".
class UICharactersItem : public UIEntityLinkedElement<InventoryEntity>,
                         public ITargetUnitListener,
                         public IUnitLevelListener,
                         public IUnitRankListener {
public:
    UICharactersItem();

    void Setup(UIEntity* uiEntity, InventoryEntity* card) override;
    void OnTargetUnit(InventoryEntity* card, UnitEntity* unit) override;
    void OnLevel(UnitEntity* unit, std::int32_t level) override;
    void OnRank(UnitEntity* unit, std::int32_t rank) override;
    void OnClick();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _rarityColorImage;
    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<ui::Text> _levelText;
    engine::WeakRef<UIRank> _uiRank;

protected:
    void OnClear() override;

private:
    void ReleaseUnit();

    UnitEntity* _unitEntity = nullptr;
};

}  // namespace UI
