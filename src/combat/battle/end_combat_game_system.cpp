/*
 * Cleans up when CombatEnd is raised on a running battle. It takes both sides off step, completes
 * the level if the party's winner flag is set, then strips the step state from the units. The
 * Combat component is left in place; LeaveCombatSystem has it removed later.
 */
#include "combat/battle/end_combat_game_system.hpp"

#include "combat/level_config.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

EndCombatGameSystem::EndCombatGameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(
          GameMatcher::AllOf({GameMatcher::Combat(), GameMatcher::CombatEnd()}))),
      _contexts(contexts) {}

bool EndCombatGameSystem::Filter(GameEntity* entity) {
    return entity->hasCombat() && entity->isCombatEnd();
}

void EndCombatGameSystem::Execute(std::vector<GameEntity*>& entities) {
    GameEntity& game = *entities.front();
    PlayerEntity* sides[] = {game.combat()->Player1, game.combat()->Player2};
    for (PlayerEntity* side : sides) {
        side->isCombatStep(false);
        side->isEndCombatStep(false);
        side->isInCombat(false);
        if (side->hasStepUnit()) {
            side->RemoveStepUnit();
        }
    }
    // The winner flag was set by CheckCombatStateSystem before CombatEnd can be acted on here, and
    // this only reads it.
    PlayerEntity* party = game.CombatPlayerNonAI();
    if (party->isWinner()) {
        LevelConfig::CompleteLevel(*party);
    }
    for (PlayerEntity* side : sides) {
        if (!side->hasCombatUnits() || !side->combatUnits()->Units) {
            continue;
        }
        for (UnitEntity* unit : *side->combatUnits()->Units) {
            // Delayed actions look at these marks: an ability's callbacks need the Step flag and
            // an attack's need the target. With both gone, actions still waiting do nothing.
            unit->isStep(false);
            if (unit->hasStepTarget()) {
                unit->RemoveStepTarget();
            }
        }
    }
}

}  // namespace CoreCombat::Systems
