/*
 * Draws one inventory entity on a tile and keeps the text and border current through entity
 * listeners. Setup fills in the present values and registers the tile, the On... callbacks repaint
 * single parts on later changes, and OnClear unregisters it. SetupDefaults paints the same widgets
 * from a template without registering anything. Widgets are weak references tested before use, so
 * a tile may lack some of them.
 */
#include "ui/meta/inventory/ui_inventory_item_view.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/meta/meta_elements.hpp"

namespace UI {

UIInventoryItemView::UIInventoryItemView() {
    AddMessageHandler("Click", [this] { Click(); });
}

void UIInventoryItemView::Setup(UIEntity* uiEntity, InventoryEntity* item) {
    UIEntityLinkedElement::Setup(uiEntity, item);
    if (ui::Image* icon = _iconImage.get(); icon != nullptr && item->hasAsset()) {
        icon->SetSprite(item->asset()->Value->IconSmall());
    }
    // Blanks what SetupDefaults or an earlier entity left, because an entity with neither currency
    // nor count sets no text below.
    SetCount("");
    item->AddCurrencyListener(this);
    item->AddCountListener(this);
    item->AddInventoryRarityListener(this);
    // The listeners report later changes, so the values already present are pushed by hand.
    // Currency and count write the same label; for an entity with both, the count is applied last
    // and its text stays.
    if (item->hasCurrency()) {
        OnCurrency(item, item->currency()->Value);
    }
    if (item->hasCount()) {
        OnCount(item, item->count()->Value);
    }
    if (item->hasRarity()) {
        OnRarity(item, item->rarity()->Value);
    }
}

void UIInventoryItemView::OnCurrency(InventoryEntity* /*item*/,
                                     const Core::Types::CurrencyNumber& value) {
    SetCount(value.ToShortString());
}

void UIInventoryItemView::OnCount(InventoryEntity* /*item*/, std::int32_t value) {
    // A count of 1 or less gives an empty label, 2 gives "2".
    SetCount(value > 1 ? std::to_string(value) : std::string());
}

void UIInventoryItemView::OnRarity(InventoryEntity* /*item*/, const RarityType* value) {
    if (ui::Image* border = _rarityBorder.get(); border != nullptr && value != nullptr) {
        border->SetSprite(value->BorderView());
    }
}

void UIInventoryItemView::Click() {
    NotifyOwner<InventoryEntity>(*this, "ChooseItem");
}

void UIInventoryItemView::SetupDefaults(const InventoryScriptableEntity& asset,
                                        const std::string& countText) {
    SetCount(countText);
    if (ui::Image* icon = _iconImage.get()) {
        icon->SetSprite(asset.Icon());
    }
    if (ui::Image* border = _rarityBorder.get();
        border != nullptr && asset.HasRarity && asset.RarityValue != nullptr) {
        border->SetSprite(asset.RarityValue->BorderView());
    }
}

void UIInventoryItemView::SetCount(const std::string& text) {
    if (ui::Text* count = _countText.get()) {
        count->SetText(text);
    }
}

// The base call comes last so that the target is read, and its listeners removed, before the base
// class does its own clearing.
void UIInventoryItemView::OnClear() {
    InventoryEntity* item = TargetEntity();
    TAVERN_REMOVE_LISTENER(item, CurrencyListener, this);
    TAVERN_REMOVE_LISTENER(item, CountListener, this);
    TAVERN_REMOVE_LISTENER(item, InventoryRarityListener, this);
    UIEntityLinkedElement::OnClear();
}

void UIInventoryItemView::Fields(engine::FieldVisitor& visit) {
    visit("_rarityBorder", _rarityBorder);
    visit("_iconImage", _iconImage);
    visit("_countText", _countText);
}

}  // namespace UI
