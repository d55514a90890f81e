#include "combat/battle/leave_combat_system.hpp"

#include "combat/battle/battle_teardown.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"

namespace CoreCombat::Systems {

LeaveCombatSystem::LeaveCombatSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::LeaveCombat(), true) {}

bool LeaveCombatSystem::Check(CommandEntity&) {
    const GameEntity* game = _contexts.game().localEntity();
    return game != nullptr && game->hasCombat() && game->isCombatEnd();
}

bool LeaveCombatSystem::Carry(CommandEntity&) {
    BattleTeardown::TearDown(_contexts, *_contexts.game().localEntity());
    return true;
}

}  // namespace CoreCombat::Systems
