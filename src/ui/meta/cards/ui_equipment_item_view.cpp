/*
 * Switches three images on and off to draw a slot as empty or fitted; Awake sets the starting
 * state and Setup each later one.
 */
#include "ui/meta/cards/ui_equipment_item_view.hpp"

#include "gen/inventory.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/equipment_slot.hpp"
#include "tavern/rarity_type.hpp"

namespace UI {

namespace {
void Show(const engine::WeakRef<ui::Image>& image, bool shown) {
    if (ui::Image* target = image.get()) {
        target->gameObject().SetActive(shown);
    }
}
}  // namespace

// Starts out empty; the slot picture stays hidden when no slot was assigned.
void UIEquipmentItemView::Awake() {
    Show(_rarityImage, false);
    Show(_slotImage, _slot != nullptr);
    if (ui::Image* slot = _slotImage.get(); slot != nullptr && _slot != nullptr) {
        slot->SetSprite(_slot->Icon());
    }
    Show(_iconImage, false);
}

void UIEquipmentItemView::Setup(const InventoryEntity* item) {
    // Kept without ownership, so the entity must stay valid as long as Item() is used.
    _item = item;
    if (item == nullptr) {
        Show(_rarityImage, false);
        Show(_iconImage, false);
        Show(_slotImage, true);
        return;
    }
    if (ui::Image* icon = _iconImage.get(); icon != nullptr && item->hasAsset()) {
        icon->SetSprite(item->asset()->Value->Icon());
    }
    Show(_iconImage, true);
    Show(_slotImage, false);
    // Both the component and its value are needed. Without them the border is switched off, which
    // also hides one left over from a previous item.
    const bool hasRarity = item->hasRarity() && item->rarity()->Value != nullptr;
    Show(_rarityImage, hasRarity);
    if (ui::Image* border = _rarityImage.get(); border != nullptr && hasRarity) {
        border->SetSprite(item->rarity()->Value->BorderView());
    }
}

void UIEquipmentItemView::Fields(engine::FieldVisitor& visit) {
    visit("_slot", _slot);
    visit("_iconImage", _iconImage);
    visit("_rarityImage", _rarityImage);
    visit("_slotImage", _slotImage);
}

}  // namespace UI
