/*
 * Turns an AttackTarget command into a step target on the acting unit and spends the side's step.
 * Carry looks up the unit again and dereferences it untested, so it relies on Check having passed
 * with nothing changed in between.
 */
#include "combat/actions/attack_target_system.hpp"

#include "combat/actions/battle_action.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

AttackTargetSystem::AttackTargetSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::AttackTarget(), true) {}

UnitEntity* AttackTargetSystem::Target(CommandEntity& command) {
    PlayerEntity* enemy = _contexts.game().localEntity()->GetEnemyPlayer(&ActingPlayer(command));
    if (enemy == nullptr || !enemy->isEnabled()) {
        return nullptr;
    }
    UnitEntity* target = BattleAction::UnitAt(*enemy, command.attackTarget()->EnemyIndex);
    // UnitAt does not look at Died, so a dead unit can still be found at the index and is ruled
    // out here.
    return target != nullptr && !target->isDied() ? target : nullptr;
}

bool AttackTargetSystem::Check(CommandEntity& command) {
    // ActingUnit has to come first: it gives nullptr when there is no local Game entity, which
    // Target dereferences without a test.
    return BattleAction::ActingUnit(_contexts, ActingPlayer(command)) != nullptr &&
           Target(command) != nullptr;
}

bool AttackTargetSystem::Carry(CommandEntity& command) {
    PlayerEntity& side = ActingPlayer(command);
    UnitEntity& unit = *BattleAction::ActingUnit(_contexts, side);
    unit.ReplaceStepTarget(Target(command));
    BattleAction::Spend(side, unit);
    return true;
}

}  // namespace CoreCombat::Systems
