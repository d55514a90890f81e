#include "autoplay/battle_autoplay.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "combat/abilities/catalogue/force_damage_ability.hpp"
#include "combat/abilities/catalogue/heal_ability.hpp"
#include "combat/abilities/catalogue/poison_ability.hpp"
#include "combat/abilities/catalogue/stun_ability.hpp"
#include "combat/actions/battle_action.hpp"
#include "combat/active_ability.hpp"
#include "combat/effects/skip_stunned_unit_system.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"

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

// The living unit of `side` with the smallest share of its health left.
const UnitEntity* MostHurt(const PlayerEntity& side) {
    const UnitEntity* hurt = nullptr;
    for (const UnitEntity* unit : side.combatUnits()->AliveUnits()) {
        if (hurt == nullptr || HealthShare(*unit) < HealthShare(*hurt)) {
            hurt = unit;
        }
    }
    return hurt;
}

// An ability of the acting unit's list on a unit of one side.
struct Use {
    std::int32_t ability;
    PlayerEntity* side;
    const UnitEntity* target;
};

// The living enemy not yet stunned that acts first in its side's turn.
const UnitEntity* FirstToAct(const PlayerEntity& side, Contexts& contexts) {
    const std::vector<UnitEntity*> alive = side.combatUnits()->AliveUnits();
    for (auto unit = alive.rbegin(); unit != alive.rend(); ++unit) {
        if (!CoreCombat::Systems::SkipStunnedUnitSystem::IsStunned(contexts, **unit)) {
            return *unit;
        }
    }
    return nullptr;
}

// The weakest living enemy that no poison acts on yet.
const UnitEntity* Unpoisoned(const PlayerEntity& side, Contexts& contexts) {
    const UnitEntity* found = nullptr;
    for (UnitEntity* unit : side.combatUnits()->AliveUnits()) {
        const auto& effects = GetEntitiesWithTarget(contexts.unitEffect(), unit);
        const bool poisoned = std::any_of(
            effects.begin(), effects.end(),
            [](const UnitEffectEntity* e) { return e->isPoison() && e->hasStepCooldown(); });
        if (!poisoned && (found == nullptr || unit->health()->Value < found->health()->Value)) {
            found = unit;
        }
    }
    return found;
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

bool BattleAutoplay::UseAbility(PlayerEntity& player, UnitEntity& unit, PlayerEntity& enemy) {
    using namespace CoreAbilities::Abilities;
    const std::vector<const ActiveAbility*> abilities = ActiveAbility::Of(unit);
    const float attack = unit.hasDamage() ? unit.damage()->Value : 0.0F;
    // What is worth doing, in the order a player would see to it.
    std::optional<Use> heal, stun, hit;
    float bestHit = attack;
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const ActiveAbility* ability = abilities[i];
        const auto* stats = unit.abilities()->Map.Find(ability);
        const AbilityUsageContext context{&contexts_, &unit, stats->Level, stats->Rank};
        const auto index = static_cast<std::int32_t>(i);
        if (dynamic_cast<const HealAbility*>(ability) != nullptr) {
            if (const UnitEntity* ally = MostHurt(player);
                ally != nullptr && HealthShare(*ally) < 0.5F) {
                heal = heal ? heal : Use{index, &player, ally};
            }
        } else if (dynamic_cast<const StunAbility*>(ability) != nullptr) {
            if (const UnitEntity* target = FirstToAct(enemy, contexts_); target != nullptr) {
                stun = stun ? stun : Use{index, &enemy, target};
            }
        } else if (const auto* force = dynamic_cast<const ForceDamageAbility*>(ability)) {
            if (force->Damage(context) > bestHit) {
                bestHit = force->Damage(context);
                hit = Use{index, &enemy, Weakest(enemy)};
            }
        } else if (const auto* poison = dynamic_cast<const PoisonAbility*>(ability)) {
            const float total =
                poison->StrikeDamage(context) * static_cast<float>(poison->Duration());
            const UnitEntity* target = Unpoisoned(enemy, contexts_);
            if (target != nullptr && total > bestHit) {
                bestHit = total;
                hit = Use{index, &enemy, target};
            }
        }
    }
    for (const std::optional<Use>& use : {heal, stun, hit}) {
        if (use && use->target != nullptr) {
            NewCommand(player).AddActivateAbility(use->side, use->ability,
                                                  use->target->combatIndex()->Value);
            return true;
        }
    }
    return false;
}

}  // namespace tavern::app
