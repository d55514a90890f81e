/*
 * Builds the two halves of a list element or popup, the scene copy and its UI entity, and finds
 * the canvas that the entity records. The entity is made from the copy, so instantiation has to
 * come first.
 */
#include "ui/elements/element_instantiation.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "presentation/scene_injection.hpp"

namespace UI {

engine::GameObject& InstantiateElement(di::Container& container, const engine::GameObject& original,
                                       engine::Transform& parent) {
    return engine::Instantiate(original, parent, View::FindSceneInjector(container));
}

UIEntity* CreateElementEntity(Contexts& contexts, engine::GameObject& copy,
                              const engine::WeakRef<ui::Canvas>& canvas) {
    UIEntity* uiEntity = contexts.uI().CreateEntity();
    // A copy without a rect transform still gets an entity with its canvas, just no Rect.
    if (auto* rect = copy.GetComponent<ui::RectTransform>()) {
        uiEntity->AddRect(engine::WeakRef<ui::RectTransform>(rect));
    }
    uiEntity->AddCanvas(canvas);
    return uiEntity;
}

ui::Canvas* FindRootCanvas(const engine::Transform* parent, const engine::GameObject& self) {
    return ui::Canvas::Nearest(parent != nullptr ? parent->gameObject() : self);
}

}  // namespace UI
