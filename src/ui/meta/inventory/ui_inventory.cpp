/*
 * Lists the player's inventory entries that pass the current filter and opens the item panel for a
 * tapped one. Group gives the broad set, Filter narrows it, and SetupFilter swaps the filter and
 * refreshes the elements. A tap arrives as the ChooseItem message, and entries without an
 * equipment slot are ignored there.
 */
#include "ui/meta/inventory/ui_inventory.hpp"

#include "model/assets/inventory_scriptable_entity.hpp"
#include "platform/engine/field_visitor.hpp"
#include "tavern/equipment_slot.hpp"
#include "ui/meta/inventory/ui_inventory_item_panel.hpp"
#include "ui/meta/meta_elements.hpp"

namespace UI {

UIInventory::UIInventory() {
    AddMessageHandler("ChooseItem", [this](const std::any& argument) {
        if (auto* element = ChosenElement<InventoryEntity>(argument)) {
            ChooseItem(*element);
        }
    });
}

ecs::Group<InventoryEntity>& UIInventory::Group() {
    // An entry needs both an asset and a player, plus at least one of unit or equipment item.
    return contexts().inventory().GetGroup(
        InventoryMatcher::AllOf({InventoryMatcher::Asset(), InventoryMatcher::Player()})
            .AnyOf({InventoryMatcher::Unit(), InventoryMatcher::EquipmentItem()}));
}

bool UIInventory::Filter(InventoryEntity* entity) {
    const InventoryScriptableEntity* definition =
        entity->hasAsset() ? entity->asset()->Value : nullptr;
    // Without HasSlot every slot passes, even on an entry with no definition; with it, such an
    // entry is dropped.
    const bool slotMatches =
        !_filter.HasSlot || (definition != nullptr && definition->Slot() == _filter.Slot);
    // HasUnit is an exact match, not an optional condition: false lists only entries without a
    // unit, so the two kinds never appear together.
    return slotMatches && entity->hasUnit() == _filter.HasUnit;
}

void UIInventory::SetupFilter(const ChooseItemFilterParams& filter) {
    _filter = filter;
    UpdateElements();
}

void UIInventory::ClearFilter() {
    SetupFilter(ChooseItemFilterParams{});
}

void UIInventory::ChooseItem(UIEntityLinkedElement<InventoryEntity>& element) {
    InventoryEntity* item = element.TargetEntity();
    UIInventoryItemPanel* panel = _itemPanel.get();
    if (panel == nullptr || item == nullptr || !item->isEnabled() || !item->hasAsset() ||
        item->asset()->Value->Slot() == nullptr) {
        return;
    }
    panel->Open();
    panel->Setup(item);
}

void UIInventory::Fields(engine::FieldVisitor& visit) {
    UIElementMonoSystem::Fields(visit);
    visit("_filterHasSlot", _filter.HasSlot);
    visit("_filterSlot", _filter.Slot);
    visit("_filterHasUnit", _filter.HasUnit);
    visit("_filterHasEnergy", _filter.HasEnergy);
    visit("_itemPanel", _itemPanel);
}

}  // namespace UI
