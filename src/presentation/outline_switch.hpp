#pragma once

namespace engine {
class GameObject;
}

namespace View {

// Gives the object an outline unless it has a standing one (an outline removed earlier in the
// frame stays until the frame ends, so it does not count).
void EnsureOutline(engine::GameObject& object);
// Removes every outline of the object.
void RemoveOutlines(engine::GameObject& object);

}  // namespace View
