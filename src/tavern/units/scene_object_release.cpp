/*
 * Destroys an object only if its scene is running, and unlinks it first, while the object still
 * exists; null is ignored.
 */
#include "tavern/units/scene_object_release.hpp"

#include "frame/entity_link.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/scene.hpp"

namespace Core::Systems::Unit {

void ReleaseSceneObject(engine::GameObject* object) {
    if (object == nullptr || !object->scene().isRunning()) {
        return;
    }
    Unlink(*object);
    engine::Destroy(*object);
}

}  // namespace Core::Systems::Unit
