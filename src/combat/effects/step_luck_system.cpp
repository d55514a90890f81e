/*
 * Draws luck when a side's step ends and, on a win, turns the end into a new step for the same
 * unit. _luckyUnit and _luckyBattle carry the win over to that unit's next step end, where they
 * rule out a second draw.
 */
#include "combat/effects/step_luck_system.hpp"

#include "combat/actions/action_sequence.hpp"
#include "combat/actions/battle_action.hpp"
#include "gen/contexts.hpp"
#include "platform/engine/engine.hpp"

namespace CoreCombat::Systems {

StepLuckSystem::StepLuckSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::EndCombatStep(), PlayerMatcher::CombatUnits(),
                                PlayerMatcher::StepUnit()}))),
      _contexts(contexts),
      _random(engine.random()) {}

bool StepLuckSystem::Filter(PlayerEntity* player) {
    return player->isEndCombatStep() && player->hasCombatUnits() && player->hasStepUnit() &&
           BattleAction::InRunningBattle(_contexts, *player);
}

void StepLuckSystem::Execute(std::vector<PlayerEntity*>& players) {
    const Common::LiveEntity<PlayerEntity> battle = ActionSequence::CurrentBattle(_contexts);
    for (PlayerEntity* player : players) {
        UnitEntity* unit = BattleAction::UnitAt(*player, player->stepUnit()->Index);
        // The battle must match too, so a win left from an earlier battle does not block a draw in
        // this one.
        const bool second = _luckyUnit.Is(unit) && _luckyBattle.Get() == battle.Get();
        // Forgotten at each step end handled here, so a win blocks one draw at most.
        _luckyUnit = {};
        _luckyBattle = {};
        if (unit == nullptr || second || !unit->isStep() || unit->isDied() || !unit->hasLuck()) {
            continue;
        }
        // The comparison is strict: at Chance 0.25 a draw of 0.2 wins and one of exactly 0.25 does
        // not.
        if (_random.Value() < unit->luck()->Chance) {
            // With the end flag down, StepCooldownSystem, which comes later in the feature's
            // order, filters this player out and does not count effects down for it.
            player->isEndCombatStep(false);
            unit->isStep(false);
            player->isCombatStep(true);
            _luckyUnit = Common::LiveEntity<UnitEntity>(unit);
            _luckyBattle = battle;
        }
    }
}

}  // namespace CoreCombat::Systems
