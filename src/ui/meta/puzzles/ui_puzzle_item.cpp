/*
 * Shows a stack of puzzle pieces as a tile whose visibility follows the stack's count. Setup picks
 * the icon and tint once, then leaves everything that depends on the count to OnCount, which also
 * runs on later changes through the listener. A click goes to the owner as a "ChooseItem" notice,
 * and OnClear undoes the listener registration.
 */
#include "ui/meta/puzzles/ui_puzzle_item.hpp"

#include <string>

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/meta/meta_elements.hpp"

namespace UI {

UIPuzzleItem::UIPuzzleItem() {
    AddMessageHandler("HandleClick", [this] { HandleClick(); });
}

void UIPuzzleItem::Setup(UIEntity* uiEntity, InventoryEntity* piece) {
    UIEntityLinkedElement::Setup(uiEntity, piece);
    const InventoryScriptableEntity* target =
        piece->hasPuzzleItem() ? piece->puzzleItem()->Target : nullptr;
    // The target decides first, even if its RarityValue is null: the piece's own rarity is
    // consulted only when there is no target. With no rarity found, the tint is left alone.
    const RarityType* rarity = target != nullptr    ? target->RarityValue
                               : piece->hasRarity() ? piece->rarity()->Value
                                                    : nullptr;
    if (ui::Image* image = _image.get(); image != nullptr && piece->hasAsset()) {
        image->SetSprite(piece->asset()->Value->IconSmall());
    }
    if (ui::Image* tint = _rarity.get(); tint != nullptr && rarity != nullptr) {
        tint->color = rarity->Color();
    }
    // Starts from zero, which hides the root, so a piece without a count component stays hidden
    // and a reused tile does not keep its former state.
    OnCount(piece, 0);
    piece->AddCountListener(this);
    if (piece->hasCount()) {
        OnCount(piece, piece->count()->Value);
    }
}

void UIPuzzleItem::OnCount(InventoryEntity* /*piece*/, std::int32_t value) {
    // A count of 0 hides the tile, 1 shows it with the label off, and 3 shows it with "3".
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(value > 0);
    }
    if (ui::Text* count = _count.get()) {
        count->gameObject().SetActive(value > 1);
        count->SetText(std::to_string(value));
    }
}

void UIPuzzleItem::HandleClick() {
    NotifyOwner<InventoryEntity>(*this, "ChooseItem");
}

void UIPuzzleItem::OnClear() {
    InventoryEntity* piece = TargetEntity();
    if (piece->hasCountListener()) {
        piece->RemoveCountListener(this);
    }
    UIEntityLinkedElement::OnClear();
}

void UIPuzzleItem::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_image", _image);
    visit("_rarity", _rarity);
    visit("_count", _count);
}

}  // namespace UI
