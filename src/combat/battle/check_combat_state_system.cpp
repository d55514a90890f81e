/*
 * Watches for deaths and decides whether the battle is over. Each run looks at both sides in full,
 * sets the winner flags and raises CombatEnd on the Game entity, which is what EndCombatGameSystem
 * reacts to.
 */
#include "combat/battle/check_combat_state_system.hpp"

#include <algorithm>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"

namespace CoreCombat::Systems {

namespace {

// A side without units counts as wiped out.
bool AllDied(const PlayerEntity* side) {
    if (side == nullptr || !side->hasCombatUnits() || !side->combatUnits()->Units) {
        return true;
    }
    const auto& units = *side->combatUnits()->Units;
    return std::all_of(units.begin(), units.end(),
                       [](const UnitEntity* unit) { return unit->isDied(); });
}

}  // namespace

CheckCombatStateSystem::CheckCombatStateSystem(Contexts& contexts)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::Died())), _contexts(contexts) {}

// Execute dereferences the Game entity and its battle without a check and relies on this test for
// both.
bool CheckCombatStateSystem::Filter(UnitEntity* entity) {
    const GameEntity* game = _contexts.game().localEntity();
    return entity->isDied() && game != nullptr && game->hasCombat();
}

// The batch itself is not read: several deaths in one frame are judged together, by the state of
// both sides after them.
void CheckCombatStateSystem::Execute(std::vector<UnitEntity*>&) {
    GameEntity& game = *_contexts.game().localEntity();
    PlayerEntity* party = game.combat()->Player1;
    PlayerEntity* opponent = game.combat()->Player2;
    const bool enemiesDied = AllDied(opponent);
    const bool partyDied = AllDied(party);
    if (!enemiesDied && !partyDied) {
        return;
    }
    game.isCombatEnd(true);
    // Each flag needs the other side to have someone standing. If both sides are wiped out, both
    // flags are false and no level is completed.
    party->isWinner(enemiesDied && !partyDied);
    opponent->isWinner(partyDied && !enemiesDied);
}

}  // namespace CoreCombat::Systems
