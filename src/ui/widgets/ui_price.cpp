#include "ui/widgets/ui_price.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/price_info.hpp"

namespace UI {

void UIPrice::Setup(const PriceInfo& info) {
    Setup(info.Currency != nullptr ? info.Currency->Icon() : nullptr, info.Amount.ToShortString());
}

void UIPrice::Setup(const ui::Sprite* icon, const std::string& text) {
    if (ui::Text* label = _priceText.get()) {
        label->SetText(text);
    }
    if (ui::Image* image = _priceIcon.get()) {
        image->SetSprite(icon);
        image->gameObject().SetActive(icon != nullptr);
    }
}

void UIPrice::Fields(engine::FieldVisitor& visit) {
    visit("_priceIcon", _priceIcon);
    visit("_priceText", _priceText);
}

}  // namespace UI
