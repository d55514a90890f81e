#pragma once

#include "gen/inventory.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

// A puzzle tile: the target card's icon and rarity colour with the piece count; shown while
// the stack holds a piece, the count only from two pieces on.
class UIPuzzleItem : public UIEntityLinkedElement<InventoryEntity>, public ICountListener {
public:
    UIPuzzleItem();

    void Setup(UIEntity* uiEntity, InventoryEntity* piece) override;
    void OnCount(InventoryEntity* piece, std::int32_t value) override;
    void HandleClick();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<ui::Image> _image;
    engine::WeakRef<ui::Image> _rarity;
    engine::WeakRef<ui::Text> _count;

protected:
    void OnClear() override;
};

}  // namespace UI
