#include "ui/widgets/ui_price.hpp"

#include <bit>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/sprite.hpp"
#include "tavern/price_info.hpp"

namespace UI {

namespace {

// Inlined into both setups: lists set every price every frame, and the call cost as much as the
// comparing that mostly finds nothing to change.
[[gnu::always_inline]] inline void Show(UIPrice& price, const ui::Sprite* icon,
                                        const std::string& text) {
    if (ui::Text* label = price._priceText.get(); label != nullptr && label->text != text) {
        label->SetText(text);
    }
    if (ui::Image* image = price._priceIcon.get()) {
        image->SetSprite(icon);
        image->gameObject().SetActive(icon != nullptr);
    }
}

}  // namespace

void UIPrice::Setup(const PriceInfo& info) {
    const auto bits = std::bit_cast<std::uint64_t>(info.Amount.Value());
    // Read before formatting: a format set meanwhile makes the next call format again.
    const std::uint64_t version = Core::Types::NumberFormat::Version();
    if (!_formatted || bits != _formattedBits || version != _formattedVersion) {
        _formattedText = info.Amount.ToShortString();
        _formattedBits = bits;
        _formattedVersion = version;
        _formatted = true;
    }
    Show(*this, info.Currency != nullptr ? info.Currency->Icon() : nullptr, _formattedText);
}

void UIPrice::Setup(const ui::Sprite* icon, const std::string& text) {
    Show(*this, icon, text);
}

void UIPrice::Fields(engine::FieldVisitor& visit) {
    visit("_priceIcon", _priceIcon);
    visit("_priceText", _priceText);
}

}  // namespace UI
