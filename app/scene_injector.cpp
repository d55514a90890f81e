#include "scene_injector.hpp"

#include "frame/game_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/runtime.hpp"

namespace tavern::app {

namespace {

template <class T>
void InjectAll(di::Container& container, engine::GameObject& root) {
    for (T* component : root.GetComponentsInChildren<T>(true)) {
        container.Inject(*component);
    }
}

}  // namespace

void SceneInjector::InjectGameObject(engine::GameObject& root) {
    InjectAll<Core::GameController>(container_, root);
    InjectAll<graph::FSMOwner>(container_, root);
}

}  // namespace tavern::app
