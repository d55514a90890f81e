#pragma once

#include <any>

#include "platform/engine/game_object.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace UI {

// The element that a list element's "ChooseItem" or "ChooseCharacter" notice carries.
template <class T>
UIEntityLinkedElement<T>* ChosenElement(const std::any& argument) {
    auto* const* element = std::any_cast<UIEntityLinkedElement<T>*>(&argument);
    return element != nullptr ? *element : nullptr;
}

// Tells the element's list what was tapped with the named notice; dropped without a list.
template <class T>
void NotifyOwner(UIEntityLinkedElement<T>& element, const char* notice) {
    if (engine::GameObject* owner = element.Owner()) {
        owner->SendMessage(notice, std::any(&element));
    }
}

}  // namespace UI

// Removes `listener` from the entity's listener component of `Name` when the entity still has
// one (a destroyed entity has lost them all); the component goes with its last listener.
#define TAVERN_REMOVE_LISTENER(entity, Name, listener) \
    do {                                               \
        if ((entity)->has##Name()) {                   \
            (entity)->Remove##Name(listener);          \
        }                                              \
    } while (false)
