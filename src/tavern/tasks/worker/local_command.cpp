/*
 * Looks up the local player before creating anything, so that no command entity is left behind
 * without a player.
 */
#include "tavern/tasks/worker/local_command.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace Core::Tasks {

CommandEntity* NewLocalCommand(Contexts& contexts) {
    PlayerEntity* player = contexts.player().localEntity();
    if (player == nullptr) {
        return nullptr;
    }
    CommandEntity* command = contexts.command().CreateEntity();
    command->AddPlayer(player);
    return command;
}

}  // namespace Core::Tasks
