/*
 * Puts the acting unit in defence, spends its side's step and ends that step after a timed wait.
 * The ability behind defending is not applied here; ToggleUnitDefenceSystem reacts to the flag.
 */
#include "combat/actions/enable_defence_system.hpp"

#include "combat/actions/action_sequence.hpp"
#include "combat/actions/battle_action.hpp"
#include "combat/battle/step_sequence.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

EnableDefenceSystem::EnableDefenceSystem(Contexts& contexts, tween::TweenManager& tweens)
    : CommandSystem(contexts, CommandMatcher::EnableDefence(), true), _tweens(tweens) {}

bool EnableDefenceSystem::Check(CommandEntity& command) {
    return BattleAction::ActingUnit(_contexts, ActingPlayer(command)) != nullptr;
}

bool EnableDefenceSystem::Carry(CommandEntity& command) {
    PlayerEntity& side = ActingPlayer(command);
    UnitEntity& unit = *BattleAction::ActingUnit(_contexts, side);
    unit.isDefence(true);
    // The unit has to be looked up before this call, after which ActingUnit gives nullptr for the
    // side.
    BattleAction::Spend(side, unit);
    // If the unit or its battle is gone when the wait is over, EndStep does nothing.
    ActionSequence(_contexts, _tweens, unit).Wait(StepSequence::Step).EndStep();
    return true;
}

}  // namespace CoreCombat::Systems
