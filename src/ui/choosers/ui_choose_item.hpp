#pragma once

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "ui/choosers/i_request_choose_item_target.hpp"

class InventoryEntity;

namespace UI {

class IChooseItemList;

// The item chooser: a popup that offers the player's items for one request and answers the
// requester's scene object with the chosen one. Its own object stays active so requests reach
// it; `_root` is what shows and hides.
class UIChooseItem : public engine::Component, public IRequestChooseItemTarget {
public:
    UIChooseItem();

    using ConstructDeps = di::Deps<>;
    // Takes the list from its own object when the editor left it unset.
    void Construct();

    void OnRequestChooseItem(ChooseItemFilterParams filterParams,
                             engine::GameObject* target) override;
    // Answers the open request with `item` and closes (the info pane's confirm button).
    void ChooseItemApply(InventoryEntity* item);
    void Open();
    void Close();

    IChooseItemList* List() const;

    void Fields(engine::FieldVisitor& visit) override;

    // A component that implements IChooseItemList.
    engine::WeakRef<engine::Component> _uiInventory;
    engine::WeakRef<engine::GameObject> _root;

private:
    engine::WeakRef<engine::GameObject> _requester;
};

}  // namespace UI
