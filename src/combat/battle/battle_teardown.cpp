#include "combat/battle/battle_teardown.hpp"

#include <vector>

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"

namespace CoreCombat {

namespace {

std::vector<UnitEntity*> UnitsOf(const PlayerEntity* player) {
    if (player == nullptr || !player->isEnabled() || !player->hasCombatUnits() ||
        !player->combatUnits()->Units) {
        return {};
    }
    return *player->combatUnits()->Units;
}

}  // namespace

void BattleTeardown::DestroyEffectsOn(Contexts& contexts, UnitEntity& unit) {
    // A copy: destroying an effect takes it out of the index.
    const std::vector<UnitEffectEntity*> effects(
        GetEntitiesWithTarget(contexts.unitEffect(), &unit).begin(),
        GetEntitiesWithTarget(contexts.unitEffect(), &unit).end());
    for (UnitEffectEntity* effect : effects) {
        if (effect->isEnabled()) {
            effect->Destroy();
        }
    }
}

void BattleTeardown::TearDown(Contexts& contexts, GameEntity& game) {
    PlayerEntity* opponent = game.CombatPlayerAI();
    PlayerEntity* party = game.CombatPlayerNonAI();
    for (const PlayerEntity* side : {party, opponent}) {
        for (UnitEntity* unit : UnitsOf(side)) {
            DestroyEffectsOn(contexts, *unit);
        }
    }
    // A defence belongs to its battle; the party may already have left the run.
    static const ecs::Matcher defending = UnitMatcher::Defence();
    for (UnitEntity* unit : contexts.unit().GetGroup(defending).GetEntities()) {
        unit->isDefence(false);
    }
    for (UnitEntity* unit : UnitsOf(opponent)) {
        unit->isDestroyed(true);
    }
    Close(game);
}

void BattleTeardown::Close(GameEntity& game) {
    PlayerEntity* opponent = game.CombatPlayerAI();
    PlayerEntity* party = game.CombatPlayerNonAI();
    game.isCombatEnd(false);
    if (party != nullptr && party->isEnabled()) {
        party->isCombatStep(false);
        if (party->hasStepUnit()) {
            party->RemoveStepUnit();
        }
    }
    game.RemoveCombat();
    if (game.hasStep()) {
        game.RemoveStep();
    }
    // Last, so that nothing above reads a destroyed player.
    if (opponent != nullptr && opponent != party && opponent->isEnabled() &&
        opponent->isCombatAI()) {
        opponent->Destroy();
    }
}

void BattleTeardown::EndOnLoad(Contexts& contexts) {
    GameEntity* game = contexts.game().localEntity();
    // The load has destroyed every unit of the battle, and the objects of the opponent's may
    // already serve the units it made: only the battle itself is closed.
    if (game != nullptr && game->hasCombat()) {
        Close(*game);
    }
}

}  // namespace CoreCombat
