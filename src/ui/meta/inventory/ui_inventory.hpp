#pragma once

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/engine/object.hpp"
#include "ui/choosers/choose_item_filter_params.hpp"
#include "ui/choosers/i_choose_item_list.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

class UIInventoryItemPanel;

// The item list: the player's unit cards and equipment, narrowed by a filter on the equipment
// slot and on cards or items; a new filter re-lists at once. A tapped equipment tile opens the
// item panel.
class UIInventory : public UIElementMonoSystem<InventoryEntity>, public IChooseItemList {
public:
    UIInventory();

    ecs::Group<InventoryEntity>& Group() override;
    void SetupFilter(const ChooseItemFilterParams& filter) override;
    void ClearFilter();
    void ChooseItem(UIEntityLinkedElement<InventoryEntity>& element);

    void Fields(engine::FieldVisitor& visit) override;

    ChooseItemFilterParams _filter;
    engine::WeakRef<UIInventoryItemPanel> _itemPanel;

protected:
    bool Filter(InventoryEntity* entity) override;
};

TAVERN_REGISTER_SYSTEM(UIInventory);

}  // namespace UI
