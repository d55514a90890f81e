/*
 * Lowers the flag on every player in a group fixed at construction; a player without the flag no
 * longer matches that group.
 */
#include "save/cleanup_storage_player_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace Storage {

CleanupStoragePlayerSystem::CleanupStoragePlayerSystem(Contexts& contexts)
    : _group(contexts.player().GetGroup(PlayerMatcher::AllOf({PlayerMatcher::Loaded()}))) {}

void CleanupStoragePlayerSystem::Cleanup() {
    for (PlayerEntity* player : _group.GetEntities()) {
        player->isLoaded(false);
    }
}

}  // namespace Storage
