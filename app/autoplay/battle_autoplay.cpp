#include "autoplay/battle_autoplay.hpp"

#include <vector>

#include "combat/actions/battle_action.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace tavern::app {

namespace {

float HealthShare(const UnitEntity& unit) {
    if (!unit.hasHealth() || unit.health()->MaxValue <= 0.0F) {
        return 1.0F;
    }
    return unit.health()->Value / unit.health()->MaxValue;
}

// The living unit of `side` with the least health.
const UnitEntity* Weakest(const PlayerEntity& side) {
    const UnitEntity* weakest = nullptr;
    for (const UnitEntity* unit : side.combatUnits()->AliveUnits()) {
        const float health = unit->hasHealth() ? unit->health()->Value : 0.0F;
        if (weakest == nullptr || health < weakest->health()->Value) {
            weakest = unit;
        }
    }
    return weakest;
}

}  // namespace

CommandEntity& BattleAutoplay::NewCommand(PlayerEntity& player) {
    CommandEntity& command = *contexts_.command().CreateEntity();
    command.AddPlayer(&player);
    return command;
}

bool BattleAutoplay::Step(PlayerEntity& player) {
    UnitEntity* unit = CoreCombat::BattleAction::ActingUnit(contexts_, player);
    if (unit == nullptr || player.isAutoplay()) {
        return false;
    }
    PlayerEntity* enemy = contexts_.game().localEntity()->GetEnemyPlayer(&player);
    if (enemy == nullptr || !enemy->hasCombatUnits()) {
        return false;
    }
    if (UseAbility(player, *unit, *enemy)) {
        return true;
    }
    if (HealthShare(*unit) < 0.25F) {
        NewCommand(player).isEnableDefence(true);
        return true;
    }
    const UnitEntity* target = Weakest(*enemy);
    if (target == nullptr) {
        return false;
    }
    NewCommand(player).AddAttackTarget(target->combatIndex()->Value);
    return true;
}

bool BattleAutoplay::UseAbility(PlayerEntity&, UnitEntity&, PlayerEntity&) {
    return false;
}

}  // namespace tavern::app
