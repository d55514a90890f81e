#pragma once

#include <functional>
#include <vector>

#include "platform/engine/game_object.hpp"

namespace ui {

/// Delivery of an interface call to the components of one object, or of the first object up
/// a parent chain that has a receiver. No receiver is required: the call is then dropped.
class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    /// Calls `call` on every component of `object` that implements `Handler`, in component
    /// order, while the object is active in the hierarchy; whether any received it.
    template <class Handler, class F>
    static bool Execute(engine::GameObject* object, F&& call) {
        if (object == nullptr || !object->activeInHierarchy() || object->isDestroyed()) {
            return false;
        }
        const std::vector<Handler*> handlers = object->GetComponents<Handler>();
        for (Handler* handler : handlers) {
            call(*handler);
        }
        return !handlers.empty();
    }

    /// The first object from `object` up its parents that has a `Handler`, or nullptr.
    template <class Handler>
    static engine::GameObject* GetEventHandler(engine::GameObject* object) {
        for (engine::Transform* at = object == nullptr ? nullptr : &object->transform();
             at != nullptr; at = at->parent()) {
            engine::GameObject& candidate = at->gameObject();
            if (candidate.activeInHierarchy() && !candidate.isDestroyed() &&
                candidate.GetComponent<Handler>() != nullptr) {
                return &candidate;
            }
        }
        return nullptr;
    }

    /// Execute on the first object up the chain that has a `Handler`; that object, or nullptr.
    template <class Handler, class F>
    static engine::GameObject* ExecuteHierarchy(engine::GameObject* object, F&& call) {
        engine::GameObject* target = GetEventHandler<Handler>(object);
        if (target != nullptr) {
            Execute<Handler>(target, std::forward<F>(call));
        }
        return target;
    }
};

}  // namespace ui
