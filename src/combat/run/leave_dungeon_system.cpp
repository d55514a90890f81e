#include "combat/run/leave_dungeon_system.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"

namespace CoreCombat::Systems {

LeaveDungeonSystem::LeaveDungeonSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::LeaveDungeon(), false) {}

bool LeaveDungeonSystem::Check(CommandEntity& command) {
    const PlayerEntity& player = ActingPlayer(command);
    // A run that has already ended in this frame (its party has just fallen, or it finished)
    // is not left once more: leaving would turn a lost run into a won one.
    return player.hasZonePoint() && player.hasCombatUnits() && !player.hasEndPlayZone();
}

bool LeaveDungeonSystem::Carry(CommandEntity& command) {
    ActingPlayer(command).ReplaceEndPlayZone(true);
    GameEntity* game = _contexts.game().localEntity();
    if (game != nullptr && game->hasCombat()) {
        game->isCombatEnd(true);
    }
    return true;
}

}  // namespace CoreCombat::Systems
