/*
 * Sets the opening state once the Game entity has both a battle and a level. It resets the flags
 * of both sides, gives the party the step and picks its first unit.
 */
#include "combat/battle/init_combat_game_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Systems {

InitCombatGameSystem::InitCombatGameSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game().CreateCollector(
          GameMatcher::AllOf({GameMatcher::Combat(), GameMatcher::Level()}))),
      _contexts(contexts) {}

bool InitCombatGameSystem::Filter(GameEntity* entity) {
    return entity->hasCombat() && entity->hasLevel();
}

void InitCombatGameSystem::Execute(std::vector<GameEntity*>& entities) {
    GameEntity& game = *entities.front();
    PlayerEntity& party = *game.combat()->Player1;
    PlayerEntity& opponent = *game.combat()->Player2;
    party.isInCombat(true);
    opponent.isInCombat(true);
    party.isEndCombatStep(false);
    party.isAutoplay(false);
    opponent.isAutoplay(true);
    party.isCombatStep(true);
    // Both flags are cleared so that a win from an earlier battle cannot count in this one.
    party.isWinner(false);
    opponent.isWinner(false);

    const auto alive =
        party.hasCombatUnits() ? party.combatUnits()->AliveUnits() : std::vector<UnitEntity*>();
    // With nobody alive there is no StepUnit to set, and ability commands are refused for a side
    // without one.
    if (alive.empty()) {
        return;
    }
    // The last living unit opens: with 0, 1 and 3 alive in that order, unit 3 starts and later
    // steps go down to 1 and 0.
    const std::int32_t first = alive.back()->combatIndex()->Value;
    game.ReplaceStep(&party, first);
    party.ReplaceStepUnit(first);
}

}  // namespace CoreCombat::Systems
