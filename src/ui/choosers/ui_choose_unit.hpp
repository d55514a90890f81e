#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "ui/choosers/i_request_choose_item_target.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

class InventoryEntity;

namespace UI {

// The unit chooser: a popup over a card list that answers either a call (with handlers for a
// slot) or a message request (to the requester's scene object). Its cards send it
// "ChooseCharacter" with their element (a UIEntityLinkedElement<InventoryEntity>*); the detach
// button is bound to "DetachCharacter".
class UIChooseUnit : public engine::Component, public IRequestChooseItemTarget {
public:
    using ChooseHandler = std::function<void(int index, InventoryEntity* card)>;
    using DetachHandler = std::function<void(int index)>;

    UIChooseUnit();

    // Opens for slot `index` (-1: a new slot); the detach button shows only for a slot.
    void ChooseItem(int index, ChooseHandler chooseHandler, DetachHandler detachHandler);
    // Opens for a message request; every card of the list is offered whatever the filter.
    void OnRequestChooseItem(ChooseItemFilterParams filterParams,
                             engine::GameObject* target) override;
    void ChooseCharacter(UIEntityLinkedElement<InventoryEntity>* element);
    void DetachCharacter();

    bool IsOpen() const;

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _root;
    engine::WeakRef<engine::GameObject> _detachButton;

private:
    void Show(engine::GameObject* object, bool shown) const;

    int _itemIndex = -1;
    engine::WeakRef<engine::GameObject> _requester;
    ChooseHandler _chooseHandler;
    DetachHandler _detachHandler;
};

}  // namespace UI
