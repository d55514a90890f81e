#pragma once

#include "gen/ui.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"

namespace UI {

// The scene component on an element template that binds the element to one entity of
// context T. Overrides of Setup register the listeners they need and show the current values;
// overrides of OnClear remove those listeners, then call the base.
template <class T>
class UIEntityLinkedElement : public engine::Component {
public:
    T* TargetEntity() const { return _targetEntity; }
    UIEntity* OwnerUIEntity() const { return _ownerUIEntity; }
    // The list's scene object: elements tell it what was tapped with named notices.
    engine::GameObject* Owner() const { return _owner.get(); }
    void SetOwner(engine::GameObject* owner) {
        _owner = engine::WeakRef<engine::GameObject>(owner);
    }

    virtual void Setup(UIEntity* uiEntity, T* target) {
        _targetEntity = target;
        _ownerUIEntity = uiEntity;
    }
    // Unbinds if still bound; a destroyed entity has already lost its listener components.
    void ForceClear() {
        if (_targetEntity == nullptr) {
            return;
        }
        if (_targetEntity->isEnabled()) {
            OnClear();
        } else {
            _targetEntity = nullptr;
        }
    }
    // The per-frame refresh of lists that ask for it.
    virtual void UpdateState() {}

protected:
    virtual void OnClear() { _targetEntity = nullptr; }
    void OnDestroy() override { ForceClear(); }

private:
    T* _targetEntity = nullptr;
    UIEntity* _ownerUIEntity = nullptr;
    engine::WeakRef<engine::GameObject> _owner;
};

}  // namespace UI
