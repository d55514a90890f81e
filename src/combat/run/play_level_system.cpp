/*
 * Opens a battle at the player's current place in the run. Check tests everything Carry depends
 * on: Carry looks the position up again and dereferences both it and the local Game entity
 * untested, so it must only follow a Check that passed.
 */
#include "combat/run/play_level_system.hpp"

#include "combat/levels/battle_level.hpp"
#include "combat/levels/i_levels_provider.hpp"
#include "combat/levels/run_position.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"

namespace CoreCombat::Systems {

PlayLevelSystem::PlayLevelSystem(Contexts& contexts, const ILevelsProvider& levels)
    : CommandSystem(contexts, CommandMatcher::PlayLevel(), true), _levels(levels) {}

bool PlayLevelSystem::Check(CommandEntity& command) {
    const GameEntity* game = _contexts.game().localEntity();
    if (game == nullptr || game->hasCombat()) {
        return false;
    }
    const auto position = RunPosition::Current(_levels, ActingPlayer(command));
    // The cast yields null for a level of another kind as well as for a missing one, so a run
    // standing on a non-battle level is refused.
    return position && dynamic_cast<const BattleLevel*>(position->Level()) != nullptr;
}

bool PlayLevelSystem::Carry(CommandEntity& command) {
    PlayerEntity& player = ActingPlayer(command);
    const RunPosition position = *RunPosition::Current(_levels, player);
    GameEntity& game = *_contexts.game().localEntity();
    // Zone and level are in place before the combat is set, and the set combat then makes Check
    // refuse a second PlayLevel.
    game.ReplaceZone(position.zone->Zone());
    game.ReplaceLevel(position.Level());
    PlayerEntity* opponent = _contexts.player().CreateEntity();
    opponent->isCombatAI(true);
    game.ReplaceCombat(&player, opponent);
    return true;
}

}  // namespace CoreCombat::Systems
