#pragma once

#include "frame/system_registry.hpp"
#include "gen/inventory.hpp"
#include "platform/engine/object.hpp"
#include "ui/elements/ui_element_mono_system.hpp"

namespace UI {

class UIFuseItemPanel;

// The fusion list: every stacked card the player holds more than one copy of. A card that
// falls to one copy stays listed until it leaves the group: the list never re-filters.
class UICharactersFuse : public UIElementMonoSystem<InventoryEntity> {
public:
    UICharactersFuse();

    ecs::Group<InventoryEntity>& Group() override;
    void ChooseCharacter(UIEntityLinkedElement<InventoryEntity>& element);

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<UIFuseItemPanel> _uiFuseItemPanel;

protected:
    bool Filter(InventoryEntity* card) override;
    int SortOrder(InventoryEntity* card) override;
};

TAVERN_REGISTER_SYSTEM(UICharactersFuse);

}  // namespace UI
