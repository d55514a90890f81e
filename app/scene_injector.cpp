#include "scene_injector.hpp"

#include "frame/game_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/runtime.hpp"
#include "presentation/presentation_types.hpp"
#include "save/local_clock.hpp"
#include "save/storage_types.hpp"
#include "tavern/tasks/base/unit.hpp"

namespace tavern::app {

namespace {

template <class T>
bool InjectAs(di::Container& container, engine::Component& component) {
    if (auto* typed = dynamic_cast<T*>(&component)) {
        container.Inject(*typed);
        return true;
    }
    return false;
}

}  // namespace

void SceneInjector::InjectGameObject(engine::GameObject& root) {
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
        // Each component is one subsystem's: the first that knows it injects it.
        if (auto* controller = dynamic_cast<Core::GameController*>(component)) {
            controllers_.push_back(controller);
            continue;
        }
        static_cast<void>(InjectAs<graph::FSMOwner>(container_, *component) ||
                          InjectAs<Core::Behaviors::Unit>(container_, *component) ||
                          View::InjectPresentationComponent(container_, *component) ||
                          Storage::InjectStorageComponent(container_, *component));
    }
}

void SceneInjector::InjectControllers() {
    std::vector<Core::GameController*> controllers;
    controllers.swap(controllers_);
    for (Core::GameController* controller : controllers) {
        container_.Inject(*controller);
    }
}

}  // namespace tavern::app
