#pragma once

#include "frame/currency_number.hpp"
#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/object.hpp"
#include "tavern/rarity_type.hpp"
#include "ui/elements/ui_scriptable_entity_element.hpp"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

// A currency's middle icon with an amount in short notation.
class UICurrencyItemView : public UIScriptableEntityElement<InventoryScriptableEntity> {
public:
    void Setup(const InventoryScriptableEntity* data) override;
    void SetupCurrencyNum(const Core::Types::CurrencyNumber& number);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _icon;
    engine::WeakRef<ui::Text> _count;
};

// An item's small icon on the border of its rarity (or of `_defaultRarity` without one).
class UISmallIconView : public UIScriptableEntityElement<InventoryScriptableEntity> {
public:
    void Setup(const InventoryScriptableEntity* data) override;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _rarityImage;
    engine::WeakRef<ui::Image> _iconImage;
    const RarityType* _defaultRarity = nullptr;
};

}  // namespace UI
