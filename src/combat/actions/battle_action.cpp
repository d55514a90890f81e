/*
 * Decides which unit may act in the running battle and takes the step away once it does. Spend
 * changes two flags that ActingUnit tests, so asking again for the same side gives nullptr until
 * the unit's mark is cleared and the side is back on step.
 */
#include "combat/actions/battle_action.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace CoreCombat {

UnitEntity* BattleAction::UnitAt(const PlayerEntity& side, int index) {
    if (!side.hasCombatUnits() || !side.combatUnits()->Units || index < 0) {
        return nullptr;
    }
    const auto& units = *side.combatUnits()->Units;
    if (static_cast<std::size_t>(index) >= units.size()) {
        return nullptr;
    }
    UnitEntity* unit = units[static_cast<std::size_t>(index)];
    return unit != nullptr && unit->isEnabled() ? unit : nullptr;
}

bool BattleAction::InRunningBattle(Contexts& contexts, const PlayerEntity& side) {
    const GameEntity* game = contexts.game().localEntity();
    // Sides are compared by address, so `side` has to be the very entity the Combat component
    // points at.
    return game != nullptr && game->hasCombat() && !game->isCombatEnd() &&
           (&side == game->combat()->Player1 || &side == game->combat()->Player2);
}

UnitEntity* BattleAction::ActingUnit(Contexts& contexts, PlayerEntity& side) {
    if (!InRunningBattle(contexts, side) || !side.isCombatStep() || !side.hasStepUnit()) {
        return nullptr;
    }
    UnitEntity* unit = UnitAt(side, side.stepUnit()->Index);
    // UnitAt lets dead units through, so Died is tested here. The Step mark stops a unit that has
    // acted even if its side is still on step.
    if (unit == nullptr || unit->isDied() || unit->isStep()) {
        return nullptr;
    }
    return unit;
}

void BattleAction::Spend(PlayerEntity& side, UnitEntity& unit) {
    unit.isStep(true);
    side.isCombatStep(false);
}

}  // namespace CoreCombat
