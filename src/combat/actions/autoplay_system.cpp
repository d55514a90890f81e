/*
 * Creates an AttackTarget command for a side that is on autoplay and on step, aimed at a random
 * living enemy. The side itself is left unchanged: AttackTargetSystem checks the command and
 * spends the step, as it does for other commands of that kind.
 */
#include "combat/actions/autoplay_system.hpp"

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"

namespace CoreCombat::Systems {

AutoplaySystem::AutoplaySystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.player().CreateCollector(
          PlayerMatcher::AllOf({PlayerMatcher::Autoplay(), PlayerMatcher::CombatStep()}))),
      _contexts(contexts),
      _random(engine.random()) {}

bool AutoplaySystem::Filter(PlayerEntity* player) {
    const GameEntity* game = _contexts.game().localEntity();
    return player->isAutoplay() && player->isCombatStep() && game != nullptr && game->hasCombat() &&
           !game->isCombatEnd();
}

void AutoplaySystem::Execute(std::vector<PlayerEntity*>& players) {
    // Filter lets a player through only when the local Game entity exists, hence no null test.
    const GameEntity& game = *_contexts.game().localEntity();
    for (PlayerEntity* player : players) {
        PlayerEntity* enemy = game.GetEnemyPlayer(player);
        if (enemy == nullptr || !enemy->isEnabled() || !enemy->hasCombatUnits()) {
            continue;
        }
        const std::vector<UnitEntity*> alive = enemy->combatUnits()->AliveUnits();
        if (alive.empty()) {
            continue;
        }
        // The draw is a position in `alive`, which is not empty here: with three living units it
        // has to be 0, 1 or 2.
        const int drawn = _random.Range(0, static_cast<int>(alive.size()));
        CommandEntity& attack = *_contexts.command().CreateEntity();
        attack.AddPlayer(player);
        // The command needs the unit's own combat index, not the draw. If the unit at index 0 is
        // dead, draw 0 can mean the unit at index 1.
        attack.AddAttackTarget(alive[static_cast<std::size_t>(drawn)]->combatIndex()->Value);
    }
}

}  // namespace CoreCombat::Systems
