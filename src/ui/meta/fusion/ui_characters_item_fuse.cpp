/*
 * Draws one tile of the fusion list: on top of the base card tile it shows how many copies can be
 * fused and what one copy pays. Setup registers the tile as the card's count listener, so the
 * number follows later changes, and OnClear takes it off again. The pay is redrawn from OnRank.
 */
#include "ui/meta/fusion/ui_characters_item_fuse.hpp"

#include <string>

#include "gen/unit.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/price_info.hpp"
#include "ui/meta/meta_elements.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI {

void UICharactersItemFuse::Setup(UIEntity* uiEntity, InventoryEntity* card) {
    UICharactersItem::Setup(uiEntity, card);
    card->AddCountListener(this);
    if (card->hasCount()) {
        // Shows the count the card already has, without waiting for a change to report it.
        OnCount(card, card->count()->Value);
    }
}

void UICharactersItemFuse::OnRank(UnitEntity* unit, std::int32_t rank) {
    UICharactersItem::OnRank(unit, rank);
    const InventoryEntity* card = unit->hasCardItem() ? unit->cardItem()->Item : nullptr;
    UIPrice* price = _fusePrice.get();
    if (card == nullptr || price == nullptr || !card->isEnabled() || !card->HasFuseValue()) {
        return;
    }
    const PriceInfo value = card->FuseValue();
    price->Setup(value.Currency != nullptr ? value.Currency->Icon() : nullptr,
                 "+" + value.Amount.ToShortString());
}

void UICharactersItemFuse::OnCount(InventoryEntity* /*card*/, std::int32_t value) {
    if (ui::Text* text = _fuseNum.get()) {
        // One copy stays with the player, so a count of 5 shows 4.
        text->SetText(std::to_string(value - 1));
    }
}

void UICharactersItemFuse::OnClear() {
    // The removal asks TargetEntity() for the card, so it comes before the base class clears.
    TAVERN_REMOVE_LISTENER(TargetEntity(), CountListener, this);
    UICharactersItem::OnClear();
}

void UICharactersItemFuse::Fields(engine::FieldVisitor& visit) {
    UICharactersItem::Fields(visit);
    visit("_fuseNum", _fuseNum);
    visit("_fusePrice", _fusePrice);
}

}  // namespace UI
