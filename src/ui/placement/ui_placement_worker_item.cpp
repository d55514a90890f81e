/*
 * Fills one worker slot with its pictures and passes a tap to the handler given in Setup, together
 * with the slot's index. A tap before any Setup does nothing.
 */
#include "ui/placement/ui_placement_worker_item.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace UI {

namespace {

void SetSprite(ui::Image* image, const ui::Sprite* sprite) {
    if (image == nullptr) {
        return;
    }
    // A null sprite is stored as well, so a reused slot does not keep the previous worker's
    // picture.
    image->sprite = sprite;
}

}  // namespace

UIPlacementWorkerItem::UIPlacementWorkerItem() {
    AddMessageHandler("Click", [this] { Click(); });
}

void UIPlacementWorkerItem::Setup(ClickHandler clickHandler, int index, const ui::Sprite* icon,
                                  const ui::Sprite* rarity) {
    _clickHandler = std::move(clickHandler);
    _index = index;
    SetSprite(_image.get(), icon);
    SetSprite(_rarity.get(), rarity);
}

void UIPlacementWorkerItem::Click() {
    if (_clickHandler) {
        // Copied first, because the handler may lead to another Setup, which would replace
        // _clickHandler while it is still running.
        const ClickHandler handler = _clickHandler;
        handler(_index);
    }
}

void UIPlacementWorkerItem::Fields(engine::FieldVisitor& visit) {
    visit("_image", _image);
    visit("_rarity", _rarity);
}

}  // namespace UI
