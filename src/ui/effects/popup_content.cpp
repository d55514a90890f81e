/*
 * Fills the scene object behind a popup entity and removes temporary copies after a delay. Both
 * setters go from the entity's rectangle to its object and search there for a label, and they do
 * nothing when a step on that path gives null.
 */
#include "ui/effects/popup_content.hpp"

#include "gen/ui.hpp"
#include "platform/engine/delayed_calls.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/widgets/ui_price.hpp"

namespace UI::Effects {

namespace {

// The popup's copy: the object of its element rectangle.
engine::GameObject* CopyOf(UIEntity& popup) {
    // Two cases end in null: the entity has no rect component, or it has one whose rectangle no
    // longer exists.
    ui::RectTransform* rect = popup.hasRect() ? popup.rect()->Value.get() : nullptr;
    return rect != nullptr ? &rect->gameObject() : nullptr;
}

}  // namespace

void SetFirstText(UIEntity& popup, const std::string& text) {
    engine::GameObject* copy = CopyOf(popup);
    if (auto* label = copy != nullptr ? copy->GetComponentInChildren<ui::Text>(true) : nullptr) {
        label->SetText(text);
    }
}

void SetPrice(UIEntity& popup, const ui::Sprite* icon, const std::string& text) {
    engine::GameObject* copy = CopyOf(popup);
    if (auto* price = copy != nullptr ? copy->GetComponentInChildren<UIPrice>(true) : nullptr) {
        price->Setup(icon, text);
    }
}

void DestroyAfter(engine::GameObject& copy, float seconds) {
    // The callback holds a weak reference because the copy can be destroyed earlier, for example
    // together with its parent. The delayed call belongs to the engine and still runs then, finds
    // null and does nothing.
    engine::WeakRef<engine::GameObject> target(&copy);
    copy.scene().engine()->delayedCalls().After(seconds, [target] {
        if (engine::GameObject* alive = target.get()) {
            engine::Destroy(*alive);
        }
    });
}

}  // namespace UI::Effects
