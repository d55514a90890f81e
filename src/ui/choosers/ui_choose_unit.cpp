/*
 * Runs a popup that hands one picked card back to whoever opened it. ChooseItem and
 * OnRequestChooseItem are the two ways in, and each clears what the other set, so an answer cannot
 * reach an earlier opener. ChooseCharacter prefers the requester over the handler.
 */
#include "ui/choosers/ui_choose_unit.hpp"

#include <any>

#include "gen/inventory.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "ui/choosers/choose_requests.hpp"

namespace UI {

UIChooseUnit::UIChooseUnit() {
    AddMessageHandler("ChooseCharacter", [this](const std::any& argument) {
        // any_cast matches the exact pointer type: a sender that passes a pointer to a derived
        // element class is ignored, so it has to convert the pointer first.
        if (const auto* element =
                std::any_cast<UIEntityLinkedElement<InventoryEntity>*>(&argument)) {
            ChooseCharacter(*element);
        }
    });
    AddMessageHandler("DetachCharacter", [this] { DetachCharacter(); });
    AddMessageHandler("Close", [this] { Show(_root.get(), false); });
}

void UIChooseUnit::ChooseItem(int index, ChooseHandler chooseHandler, DetachHandler detachHandler) {
    _itemIndex = index;
    // ChooseCharacter looks at the requester first, so one left from a message request would take
    // this call's answer.
    _requester = {};
    _chooseHandler = std::move(chooseHandler);
    _detachHandler = std::move(detachHandler);
    Show(_detachButton.get(), index >= 0);
    Show(_root.get(), true);
}

void UIChooseUnit::OnRequestChooseItem(ChooseItemFilterParams /*filterParams*/,
                                       engine::GameObject* target) {
    // If the requester is destroyed while the popup is open, ChooseCharacter finds no handler
    // either, and the choice is dropped.
    _chooseHandler = nullptr;
    _detachHandler = nullptr;
    _requester = engine::WeakRef<engine::GameObject>(target);
    Show(_detachButton.get(), false);
    Show(_root.get(), true);
}

void UIChooseUnit::ChooseCharacter(UIEntityLinkedElement<InventoryEntity>* element) {
    // A null element or an unlinked one still produces an answer, with a null card, so receivers
    // have to accept null.
    InventoryEntity* card = element != nullptr ? element->TargetEntity() : nullptr;
    if (engine::GameObject* requester = _requester.get()) {
        AnswerChooseItem(requester, card);
    } else if (_chooseHandler) {
        // The handler may open the chooser again: it runs on a copy.
        const ChooseHandler handler = _chooseHandler;
        handler(_itemIndex, card);
    }
    Show(_root.get(), false);
}

// After a message request there is no detach handler, and this just closes the popup.
void UIChooseUnit::DetachCharacter() {
    if (_detachHandler) {
        const DetachHandler handler = _detachHandler;
        handler(_itemIndex);
    }
    Show(_root.get(), false);
}

bool UIChooseUnit::IsOpen() const {
    const engine::GameObject* root = _root.get();
    return root != nullptr && root->activeSelf();
}

void UIChooseUnit::Show(engine::GameObject* object, bool shown) const {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void UIChooseUnit::Fields(engine::FieldVisitor& visit) {
    visit("_root", _root);
    visit("_detachButton", _detachButton);
}

}  // namespace UI
