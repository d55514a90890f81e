/*
 * Creates a command entity that already carries the local player when `fill` runs, so the caller
 * adds only what the command asks for.
 */
#include "ui/widgets/local_command.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace UI {

void CreateLocalCommand(Contexts& contexts, const std::function<void(CommandEntity&)>& fill) {
    PlayerEntity* player = contexts.player().localEntity();
    if (player == nullptr) {
        return;
    }
    CommandEntity& command = *contexts.command().CreateEntity();
    command.AddPlayer(player);
    fill(command);
}

}  // namespace UI
