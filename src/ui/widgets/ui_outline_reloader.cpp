/*
 * Caches the outline in Awake, disables it in Start and lets a delayed message enable it again;
 * without an outline nothing is scheduled.
 */
#include "ui/widgets/ui_outline_reloader.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/outline.hpp"

namespace UI {

UIOutlineReloader::UIOutlineReloader() {
    // The name must match the one Start passes to Invoke.
    AddMessageHandler("ReloadEffect", [this] {
        if (engine::Outline* outline = _outline.get()) {
            outline->enabled = true;
        }
    });
}

void UIOutlineReloader::Awake() {
    _outline = engine::WeakRef<engine::Outline>(GetComponent<engine::Outline>());
}

void UIOutlineReloader::Start() {
    if (engine::Outline* outline = _outline.get()) {
        outline->enabled = false;
        Invoke("ReloadEffect", 0.1f);
    }
}

}  // namespace UI
