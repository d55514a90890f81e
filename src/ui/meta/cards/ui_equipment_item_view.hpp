#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

class EquipmentSlot;
class InventoryEntity;

namespace ui {
class Image;
}

namespace UI {

// One equipment slot of the card panel: the fitted item's icon on its rarity border, or the
// slot's own icon while it is empty.
class UIEquipmentItemView : public engine::Component {
public:
    const EquipmentSlot* Slot() const { return _slot; }
    // nullptr shows the slot empty.
    void Setup(const InventoryEntity* item);
    const InventoryEntity* Item() const { return _item; }

    void Fields(engine::FieldVisitor& visit) override;

    const EquipmentSlot* _slot = nullptr;
    engine::WeakRef<ui::Image> _iconImage;
    engine::WeakRef<ui::Image> _rarityImage;
    engine::WeakRef<ui::Image> _slotImage;

protected:
    void Awake() override;

private:
    const InventoryEntity* _item = nullptr;
};

}  // namespace UI
