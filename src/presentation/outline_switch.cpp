/*
 * Switches the outline of an object on and off by adding or destroying its outline component.
 * Switching on an object that already has a live one changes nothing.
 */
#include "presentation/outline_switch.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/outline.hpp"
#include "platform/engine/scene.hpp"

namespace View {

void EnsureOutline(engine::GameObject& object) {
    for (engine::Outline* outline : object.GetComponents<engine::Outline>()) {
        // A destroyed outline may still be listed on the object; it does not count, so switching
        // on after a removal adds a new one.
        if (!outline->isDestroyed()) {
            return;
        }
    }
    object.AddComponent<engine::Outline>();
}

void RemoveOutlines(engine::GameObject& object) {
    for (engine::Outline* outline : object.GetComponents<engine::Outline>()) {
        engine::Destroy(*outline);
    }
}

}  // namespace View
