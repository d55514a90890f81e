#include "ui/choosers/ui_choose_item.hpp"

#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/choosers/choose_requests.hpp"
#include "ui/choosers/i_choose_item_list.hpp"
#include "ui/meta/inventory/ui_inventory_item_info_panel.hpp"

namespace UI {

UIChooseItem::UIChooseItem() {
    AddMessageHandler("Open", [this] { Open(); });
    AddMessageHandler("Close", [this] { Close(); });
}

void UIChooseItem::Construct() {
    if (List() != nullptr) {
        return;
    }
    for (engine::Component* component : gameObject().GetComponents<engine::Component>()) {
        if (dynamic_cast<IChooseItemList*>(component) != nullptr) {
            _uiInventory = engine::WeakRef<engine::Component>(component);
            return;
        }
    }
}

IChooseItemList* UIChooseItem::List() const {
    return dynamic_cast<IChooseItemList*>(_uiInventory.get());
}

void UIChooseItem::OnRequestChooseItem(ChooseItemFilterParams filterParams,
                                       engine::GameObject* target) {
    _requester = engine::WeakRef<engine::GameObject>(target);
    if (IChooseItemList* list = List()) {
        list->SetupFilter(filterParams);
    }
    Open();
}

void UIChooseItem::ChooseItemApply(InventoryEntity* item) {
    AnswerChooseItem(_requester.get(), item);
    Close();
}

void UIChooseItem::Open() {
    // The info pane beside the list is empty until a tile is tapped. This object stays active,
    // so the pane's own reset on becoming active never comes again: without this, it would
    // still show the piece of an earlier request, and Confirm would fit that piece.
    if (auto* info = GetComponent<UIInventoryItemInfoPanel>()) {
        info->Clear();
    }
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(true);
    }
}

void UIChooseItem::Close() {
    if (engine::GameObject* root = _root.get()) {
        root->SetActive(false);
    }
}

void UIChooseItem::Fields(engine::FieldVisitor& visit) {
    visit("_uiInventory", _uiInventory);
    visit("_root", _root);
}

}  // namespace UI
