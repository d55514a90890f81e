/*
 * Reads the exit's position when the action starts; the inherited OnUpdate then ends it.
 */
#include "tavern/tasks/guest/guest_move_out.hpp"

#include "platform/engine/transform.hpp"

namespace Core::Tasks {

void GuestMoveOut::OnExecute() {
    MoveTo(_outTransform->position());
}

}  // namespace Core::Tasks
