/*
 * Passes each root object of a scene, in order, to InjectGameObject.
 */
#include "platform/engine/injector.hpp"

#include "platform/engine/scene.hpp"

namespace engine {

void IInjector::InjectScene(Scene& scene) {
    for (GameObject* root : scene.rootObjects()) {
        InjectGameObject(*root);
    }
}

}  // namespace engine
