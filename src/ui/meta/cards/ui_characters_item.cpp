/*
 * Shows one card in a list by subscribing in two steps: Setup listens to the card for its target
 * unit, and OnTargetUnit listens to that unit for level and rank. When the target changes the old
 * unit is released first, and OnClear undoes both steps. A click is passed to the owner as a
 * message and changes nothing here.
 */
#include "ui/meta/cards/ui_characters_item.hpp"

#include <string>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/widgets/ui_rank.hpp"

namespace UI {

UICharactersItem::UICharactersItem() {
    AddMessageHandler("OnClick", [this] { OnClick(); });
}

// The base links the entity first, since OnClear later finds it through TargetEntity(). The direct
// call at the end covers a card that already has its unit.
void UICharactersItem::Setup(UIEntity* uiEntity, InventoryEntity* card) {
    UIEntityLinkedElement::Setup(uiEntity, card);
    if (ui::Image* image = _image.get(); image != nullptr && card->hasAsset()) {
        image->SetSprite(card->asset()->Value->IconMid());
    }
    card->AddTargetUnitListener(this);
    if (card->hasTargetUnit()) {
        OnTargetUnit(card, card->targetUnit()->Value);
    }
}

void UICharactersItem::OnTargetUnit(InventoryEntity* /*card*/, UnitEntity* unit) {
    ReleaseUnit();
    _unitEntity = unit;
    if (unit == nullptr) {
        return;
    }
    unit->AddUnitLevelListener(this);
    unit->AddUnitRankListener(this);
    if (unit->hasLevel()) {
        OnLevel(unit, unit->level()->Value);
    }
    if (unit->hasRank()) {
        OnRank(unit, unit->rank()->Value);
    }
    // Read once per unit, as no rarity listener is registered.
    if (ui::Image* tint = _rarityColorImage.get();
        tint != nullptr && unit->hasRarity() && unit->rarity()->Value != nullptr) {
        tint->color = unit->rarity()->Value->Color();
    }
}

void UICharactersItem::OnLevel(UnitEntity* /*unit*/, std::int32_t level) {
    if (ui::Text* text = _levelText.get()) {
        text->SetText(std::to_string(level));
    }
}

void UICharactersItem::OnRank(UnitEntity* /*unit*/, std::int32_t rank) {
    if (UIRank* stars = _uiRank.get()) {
        stars->Setup(rank);
    }
}

void UICharactersItem::OnClick() {
    NotifyOwner<InventoryEntity>(*this, "ChooseCharacter");
}

// Listeners are removed only from an enabled unit, but the pointer is forgotten either way.
void UICharactersItem::ReleaseUnit() {
    if (_unitEntity != nullptr && _unitEntity->isEnabled()) {
        TAVERN_REMOVE_LISTENER(_unitEntity, UnitLevelListener, this);
        TAVERN_REMOVE_LISTENER(_unitEntity, UnitRankListener, this);
    }
    _unitEntity = nullptr;
}

void UICharactersItem::OnClear() {
    ReleaseUnit();
    // Has to precede the base OnClear, while the link to the card is still needed.
    TAVERN_REMOVE_LISTENER(TargetEntity(), TargetUnitListener, this);
    UIEntityLinkedElement::OnClear();
}

void UICharactersItem::Fields(engine::FieldVisitor& visit) {
    visit("_rarityColorImage", _rarityColorImage);
    visit("_image", _image);
    visit("_levelText", _levelText);
    visit("_uiRank", _uiRank);
}

}  // namespace UI
