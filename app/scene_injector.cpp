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
        static_cast<void>(InjectAs<Core::GameController>(container_, *component) ||
                          InjectAs<graph::FSMOwner>(container_, *component) ||
                          InjectAs<Core::Behaviors::Unit>(container_, *component) ||
                          View::InjectPresentationComponent(container_, *component) ||
                          Storage::InjectStorageComponent(container_, *component));
    }
}

}  // namespace tavern::app
