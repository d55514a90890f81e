/*
 * Turns each batch of collected entities into popups. Construct must run first: it stores the
 * contexts and container, finds the canvas and hands the subclass's context to the base. Execute
 * then copies the template for each entity, creates its UI entity, binds the linked element if
 * there is one, activates the copy and calls the subclass hook.
 */
#pragma once

#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/di/container.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/elements/element_instantiation.hpp"
#include "ui/elements/ui_entity_linked_element.hpp"

namespace UI {

// Spawns one short-lived popup per collected entity of context T, timed by `_lifespan` when
// it is above 0. It keeps no link: a popup ends through its lifespan or its own animation.
template <class T>
class UIReactiveSystem : public Core::MonoReactiveSystem<T> {
public:
    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container) {
        _contexts = &contexts;
        _diContainer = &container;
        // Found once and shared by the UI entities of later popups, even if _parent changes
        // afterwards.
        _rootCanvas =
            engine::WeakRef<ui::Canvas>(FindRootCanvas(TargetParent(), this->gameObject()));
        // GetContext is virtual, so it is called here and not in a constructor, where the
        // subclass's override could not be reached.
        this->InitContext(GetContext(contexts));
    }
    using Core::MonoReactiveSystem<T>::Execute;

    engine::Transform* TargetParent() const { return _parent.get(); }

    void Fields(engine::FieldVisitor& visit) override {
        visit("_template", _template);
        visit("_parent", _parent);
        visit("_lifespan", _lifespan);
    }

    engine::GameObject* _template = nullptr;
    engine::WeakRef<engine::Transform> _parent;
    float _lifespan = 0;

protected:
    virtual ecs::Context<T>& GetContext(Contexts& contexts) = 0;
    virtual void OnSetupItem(UIEntity* /*uiEntity*/, T* /*target*/) {}

    void Execute(std::vector<T*>& entities) override {
        if (_template == nullptr) {
            return;
        }
        for (T* entity : entities) {
            // Read afresh for each entity: if the weak parent is unset or gone, the popup goes
            // under this object's own transform.
            engine::Transform* parent = TargetParent();
            engine::GameObject& copy = InstantiateElement(
                *_diContainer, *_template, parent != nullptr ? *parent : this->transform());
            UIEntity* uiEntity = CreateElementEntity(*_contexts, copy, _rootCanvas);
            if (_lifespan > 0) {
                uiEntity->AddLifespan(_lifespan);
            }
            if (auto* element = copy.GetComponent<UIEntityLinkedElement<T>>()) {
                // The owner is set before Setup so that an override of Setup can already read it.
                element->SetOwner(&this->gameObject());
                element->Setup(uiEntity, entity);
            }
            // Comes after Setup, so a copy of an inactive template is bound to its entity before
            // it is switched on.
            copy.SetActive(true);
            OnSetupItem(uiEntity, entity);
        }
    }

    Contexts& contexts() const { return *_contexts; }

private:
    Contexts* _contexts = nullptr;
    di::Container* _diContainer = nullptr;
    engine::WeakRef<ui::Canvas> _rootCanvas;
};

}  // namespace UI
