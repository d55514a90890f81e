/*
 * Gives the command systems their shared gate and loop: Filter holds the base conditions, Execute
 * applies them again per command.
 */
#include "tavern/systems/command/command_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace Core::Systems::Command {

CommandSystem::CommandSystem(Contexts& contexts, const ecs::Matcher& command, bool marksSuccess)
    : ReactiveSystem(contexts.command().CreateCollector(
          CommandMatcher::AllOf({CommandMatcher::Player(), command}))),
      _contexts(contexts),
      _matcher(CommandMatcher::AllOf({CommandMatcher::Player(), command})),
      _marksSuccess(marksSuccess) {}

bool CommandSystem::Filter(CommandEntity* command) {
    // A command can lose a component after it was collected, so the match is repeated before
    // Player is read.
    if (!command->isEnabled() || !_matcher.Matches(*command)) {
        return false;
    }
    const PlayerEntity* player = command->player()->Target;
    return player != nullptr && player->isEnabled() && Check(*command);
}

void CommandSystem::Execute(std::vector<CommandEntity*>& commands) {
    for (CommandEntity* command : commands) {
        // Run inside the loop, so Check sees what the previous command's Carry changed.
        if (!Filter(command)) {
            continue;
        }
        if (Carry(*command) && _marksSuccess) {
            command->isSuccess(true);
        }
    }
}

}  // namespace Core::Systems::Command
