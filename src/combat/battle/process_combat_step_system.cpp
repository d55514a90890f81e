/*
 * Picks who acts next when a side is flagged EndCombatStep. A side acts through its living units
 * from the highest combat index down, then the turn passes to the other side, which starts at its
 * own highest. Player StepUnit holds the current position, and the search continues from there.
 * Each handover ends by giving the chosen side CombatStep and clearing the end flags.
 */
#include "combat/battle/process_combat_step_system.hpp"

#include <optional>

#include "combat/actions/battle_action.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/unit.hpp"
#include "platform/engine/engine.hpp"

namespace CoreCombat::Systems {

namespace {

// The highest combat index among the side's living units below `below`.
std::optional<std::int32_t> HighestAlive(const PlayerEntity& side,
                                         std::optional<std::int32_t> below) {
    if (!side.hasCombatUnits()) {
        return std::nullopt;
    }
    std::optional<std::int32_t> found;
    // The last match wins, so the result is the highest index only while AliveUnits lists units in
    // ascending order. For 0, 1 and 2 with a limit of 2, found becomes 0 and then 1; without a
    // limit it ends at 2.
    for (const UnitEntity* unit : side.combatUnits()->AliveUnits()) {
        const std::int32_t index = unit->combatIndex()->Value;
        if (!below || index < *below) {
            found = index;
        }
    }
    return found;
}

}  // namespace

ProcessCombatStepSystem::ProcessCombatStepSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.player().CreateCollector(PlayerMatcher::EndCombatStep())),
      _contexts(contexts),
      _log(engine.log()) {}

// Once CombatEnd is raised, no further step is handed out, even if an action finishes afterwards.
bool ProcessCombatStepSystem::Filter(PlayerEntity* entity) {
    const GameEntity* game = _contexts.game().localEntity();
    return entity->isEndCombatStep() && game != nullptr && !game->isCombatEnd() &&
           game->hasCombat();
}

void ProcessCombatStepSystem::Execute(std::vector<PlayerEntity*>& entities) {
    GameEntity& game = *_contexts.game().localEntity();
    for (PlayerEntity* side : entities) {
        if (side->hasCombatUnits() && side->combatUnits()->Units) {
            for (UnitEntity* unit : *side->combatUnits()->Units) {
                // Clears the mark on the whole side, so its units can act again when their turn
                // returns.
                unit->isStep(false);
            }
        }
        PlayerEntity* next = side;
        const std::optional<std::int32_t> below =
            side->hasStepUnit() ? std::optional<std::int32_t>(side->stepUnit()->Index)
                                : std::nullopt;
        // The limit is strict, so the unit that just acted is not chosen again. A side without a
        // StepUnit skips this search and the turn passes across.
        const std::optional<std::int32_t> same = below ? HighestAlive(*side, below) : std::nullopt;
        if (same) {
            side->ReplaceStepUnit(*same);
        } else {
            // Say the party has 0 and 2 alive and the opponent 0 and 1. After party unit 2 comes
            // party unit 0; nothing is below 0, so opponent unit 1 follows.
            next = game.GetEnemyPlayer(side);
            const std::optional<std::int32_t> first = HighestAlive(*next, std::nullopt);
            if (!first) {
                continue;
            }
            next->ReplaceStepUnit(*first);
            // The Game entity's Step is replaced only when the turn changes sides; within a side
            // just the player's StepUnit moves.
            game.ReplaceStep(next, *first);
        }
        // A defence lasts until its unit's next step.
        if (UnitEntity* acting = BattleAction::UnitAt(*next, next->stepUnit()->Index)) {
            acting->isDefence(false);
        }
        _log.Info("Process step: " + std::string(next->isCombatAI() ? "True" : "False") + " " +
                  std::to_string(next->stepUnit()->Index));
        next->isCombatStep(true);
        next->isEndCombatStep(false);
        // When the turn stays on one side, next and side are the same player; when it crosses
        // over, this clears the flag that brought the side here.
        side->isEndCombatStep(false);
    }
}

}  // namespace CoreCombat::Systems
