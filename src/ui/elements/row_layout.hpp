#pragma once

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
}

namespace UI {

// Puts the object at place `index` of a row of `count` centred on its anchor, `step` apart;
// a zero step leaves it where it is, for a layout of the scene to place.
void PlaceInRow(engine::GameObject& object, glm::vec2 step, int index, int count);

}  // namespace UI
