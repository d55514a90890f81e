/*
 * Fills two small item widgets from an inventory asset, the currency one also with an amount set
 * separately. Each image and text is checked before use, so a widget without one of them still
 * shows the rest.
 */
#include "ui/widgets/item_icon_views.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"

namespace UI {

void UICurrencyItemView::Setup(const InventoryScriptableEntity* data) {
    UIScriptableEntityElement::Setup(data);
    if (ui::Image* icon = _icon.get(); icon != nullptr && data != nullptr) {
        icon->SetSprite(data->IconMid());
    }
}

void UICurrencyItemView::SetupCurrencyNum(const Core::Types::CurrencyNumber& number) {
    if (ui::Text* count = _count.get()) {
        count->SetText(number.ToShortString());
    }
}

void UICurrencyItemView::Fields(engine::FieldVisitor& visit) {
    visit("_icon", _icon);
    visit("_count", _count);
}

void UISmallIconView::Setup(const InventoryScriptableEntity* data) {
    UIScriptableEntityElement::Setup(data);
    if (data == nullptr) {
        return;
    }
    // The item's own rarity counts only when both the flag and the pointer are set. If the default
    // is missing too, the border keeps the sprite it has.
    const RarityType* rarity =
        data->HasRarity && data->RarityValue != nullptr ? data->RarityValue : _defaultRarity;
    if (ui::Image* border = _rarityImage.get(); border != nullptr && rarity != nullptr) {
        border->SetSprite(rarity->BorderView());
    }
    if (ui::Image* icon = _iconImage.get()) {
        icon->SetSprite(data->IconSmall());
    }
}

void UISmallIconView::Fields(engine::FieldVisitor& visit) {
    visit("_rarityImage", _rarityImage);
    visit("_iconImage", _iconImage);
    visit("_defaultRarity", _defaultRarity);
}

}  // namespace UI
