#include "scene_injector.hpp"

#include "frame/game_controller.hpp"
#include "frame/inject_as.hpp"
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

void SceneInjector::InjectGameObject(engine::GameObject& root) {
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true)) {
        // Each component is one subsystem's: the first that knows it injects it.
        static_cast<void>(Core::InjectAs<Core::GameController>(container_, *component) ||
                          Core::InjectAs<graph::FSMOwner>(container_, *component) ||
                          Core::InjectAs<Core::Behaviors::Unit>(container_, *component) ||
                          View::InjectPresentationComponent(container_, *component) ||
                          Storage::InjectStorageComponent(container_, *component));
    }
}

}  // namespace tavern::app
