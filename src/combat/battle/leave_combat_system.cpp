/*
 * Handles the command to leave a battle, accepted only after the battle has ended. It first stops
 * pending actions and then lets BattleTeardown remove the battle.
 */
#include "combat/battle/leave_combat_system.hpp"

#include "combat/actions/action_sequence.hpp"
#include "combat/battle/battle_teardown.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"

namespace CoreCombat::Systems {

LeaveCombatSystem::LeaveCombatSystem(Contexts& contexts, tween::TweenManager& tweens)
    : CommandSystem(contexts, CommandMatcher::LeaveCombat(), true), _tweens(tweens) {}

bool LeaveCombatSystem::Check(CommandEntity&) {
    const GameEntity* game = _contexts.game().localEntity();
    return game != nullptr && game->hasCombat() && game->isCombatEnd();
}

bool LeaveCombatSystem::Carry(CommandEntity&) {
    // Must come before the teardown, which destroys the opponent and its effects: a callback
    // running later would work on entities that are gone.
    ActionSequence::StopAll(_tweens);
    BattleTeardown::TearDown(_contexts, *_contexts.game().localEntity());
    return true;
}

}  // namespace CoreCombat::Systems
