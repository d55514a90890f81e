#pragma once

#include "platform/engine/game_object.hpp"
#include "platform/engine/object.hpp"

namespace UI {

// Shows or hides the object when it is still there; a scene without it loses nothing.
inline void SetShown(const engine::WeakRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) {
        target->SetActive(shown);
    }
}

}  // namespace UI
