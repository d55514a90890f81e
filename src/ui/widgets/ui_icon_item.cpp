/*
 * Fills whichever of the tile's widgets are present and skips the others; the colour form runs
 * through the sprite form first.
 */
#include "ui/widgets/ui_icon_item.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/ui/graphic.hpp"

namespace UI {

void UIIconItem::Setup(const ui::Sprite* icon, const std::string& textValue,
                       const ui::Sprite* rarityView) {
    if (ui::Image* image = _image.get()) {
        image->SetSprite(icon);
    }
    if (ui::Text* text = _text.get()) {
        text->SetText(textValue);
    }
    ui::Image* rarity = _rarityImage.get();
    if (rarity != nullptr && rarityView != nullptr) {
        rarity->SetSprite(rarityView);
    }
}

void UIIconItem::Setup(const ui::Sprite* icon, const std::string& textValue,
                       const glm::vec4& colour) {
    // The typed null picks the sprite overload, which then leaves the rarity sprite alone.
    Setup(icon, textValue, static_cast<const ui::Sprite*>(nullptr));
    if (ui::Image* rarity = _rarityImage.get()) {
        // The sprite form never writes this colour, so a tile reused through it keeps the last
        // tint.
        rarity->color = colour;
    }
}

void UIIconItem::Fields(engine::FieldVisitor& visit) {
    visit("_image", _image);
    visit("_rarityImage", _rarityImage);
    visit("_text", _text);
}

}  // namespace UI
