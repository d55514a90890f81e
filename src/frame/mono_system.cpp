/*
 * Reads the owning object's own active flag on every call.
 */
#include "frame/mono_system.hpp"

#include "platform/engine/game_object.hpp"

namespace Core {

bool MonoSystem::IsActive() const {
    return gameObject().activeSelf();
}

}  // namespace Core
