#pragma once

#include <string>

#include "gen/inventory.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class InventoryScriptableEntity;

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace UI {

// An item tile: icon, rarity border, and the count (from two copies on) or a currency's short
// amount. A tap tells the list "ChooseItem".
class UIInventoryItemView : public UIEntityLinkedElement<InventoryEntity>,
                            public ICurrencyListener,
                            public ICountListener,
                            public IInventoryRarityListener {
public:
    UIInventoryItemView();

    void Setup(UIEntity* uiEntity, InventoryEntity* item) override;
    void OnCurrency(InventoryEntity* item, const Core::Types::CurrencyNumber& value) override;
    void OnCount(InventoryEntity* item, std::int32_t value) override;
    void OnRarity(InventoryEntity* item, const RarityType* value) override;
    void Click();
    // Shows a template before any entity is bound.
    void SetupDefaults(const InventoryScriptableEntity& asset, const std::string& countText);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<ui::Image> _rarityBorder;
    engine::WeakRef<ui::Image> _iconImage;
    engine::WeakRef<ui::Text> _countText;

protected:
    void OnClear() override;

private:
    void SetCount(const std::string& text);
};

}  // namespace UI
