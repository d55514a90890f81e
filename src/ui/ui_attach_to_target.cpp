/*
 * Creates a UI entity for this object's rectangle and gives it something to snap to, chosen by
 * `_attachToObject`.
 */
#include "ui/ui_attach_to_target.hpp"

#include "gen/ui.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace UI {

void UIAttachToTarget::Construct(Contexts& contexts) {
    UIEntity* entity = contexts.uI().CreateEntity();
    entity->AddRect(engine::WeakRef<ui::RectTransform>(GetComponent<ui::RectTransform>()));
    engine::Transform* target = _target.get();
    // The entity then keeps its rectangle but gets neither a snap target nor a snap point.
    if (target == nullptr) {
        return;
    }
    if (_attachToObject) {
        entity->AddSnapTarget(engine::WeakRef<engine::GameObject>(&target->gameObject()));
    } else {
        // Hands over the position the target has during `Construct`, not the object itself.
        entity->AddSnapPoint(target->position());
    }
}

void UIAttachToTarget::Fields(engine::FieldVisitor& visit) {
    visit("_attachToObject", _attachToObject);
    visit("_target", _target);
}

}  // namespace UI
