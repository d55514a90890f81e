#pragma once

#include <any>

#include "platform/engine/game_object.hpp"
#include "platform/engine/object.hpp"

namespace UI {

// The component T that an editor-wired call passed as its object argument: the component
// itself, or the first T on the object passed; nullptr for anything else.
template <class T>
T* MessageArgument(const std::any& argument) {
    engine::Object* const* object = std::any_cast<engine::Object*>(&argument);
    if (object == nullptr || *object == nullptr) {
        return nullptr;
    }
    if (auto* typed = dynamic_cast<T*>(*object)) {
        return typed;
    }
    if (auto* gameObject = dynamic_cast<engine::GameObject*>(*object)) {
        return gameObject->GetComponent<T>();
    }
    if (auto* component = dynamic_cast<engine::Component*>(*object)) {
        return component->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace UI
