#pragma once

namespace engine {
class GameObject;
}

namespace Core::Systems::Unit {

// Unlinks a unit's scene object from its entity and destroys it. An object template (a unit
// whose object has not been instantiated yet) is left alone: it belongs to its definition.
void ReleaseSceneObject(engine::GameObject* object);

}  // namespace Core::Systems::Unit
