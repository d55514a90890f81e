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
#include "front_end/world_taps.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "gen/unit_effect.hpp"
#include "gen/unit_effect/unit_effect_entity_indices.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/ui_driver.hpp"
#include "presentation/unit_view.hpp"
#include "ui/battle/ui_ability_list.hpp"

namespace tavern::app {

namespace {

// A unit under this share of its health is close to falling.
constexpr float kDefendBelow = 0.34F;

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

// What a hit of `damage` takes off `target` once its resistance and armour have had their say.
float HitOn(const UnitEntity& target, float damage) {
    const float resisted =
        target.hasResistance() ? damage - target.resistance()->Value * damage : damage;
    const float armour = target.hasArmor() ? target.armor()->Value : 0.0F;
    return std::max(std::max(resisted, 0.0F) - armour, 0.0F);
}

bool Kills(const UnitEntity& target, float damage) {
    return target.hasHealth() && HitOn(target, damage) >= target.health()->Value;
}

// The steps that end before the other side acts: the acting unit's own and those of its
// side's living units still to come this turn (the side acts from its highest index down).
std::int32_t StepsBeforeTheirTurn(const PlayerEntity& side, const UnitEntity& acting) {
    std::int32_t steps = 1;
    for (const UnitEntity* unit : side.combatUnits()->AliveUnits()) {
        steps += unit->combatIndex()->Value < acting.combatIndex()->Value ? 1 : 0;
    }
    return steps;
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
    const GameEntity* game = contexts_.game().localEntity();
    if (game == nullptr || !game->hasCombat() || game->isCombatEnd()) {
        leaving_ = false;
    }
    if (leaving_) {
        // On the way out the party's unit waits for the leave to be confirmed.
        pendingTarget_ = nullptr;
        return false;
    }
    if (pendingTarget_ != nullptr) {
        const UnitEntity* target = pendingTarget_;
        pendingTarget_ = nullptr;
        // The bar must have taken the chosen action, else the tap on the view would do
        // something else (or nothing): the choice is then made again.
        if (target->isEnabled() && player.isCombatStep() && ChosenOnBar() == pendingAction_ &&
            TapView(*target)) {
            return true;
        }
    }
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
    const UnitEntity* target = Weakest(*enemy);
    if (target == nullptr) {
        return false;
    }
    Attack(player, *target);
    return true;
}

int BattleAutoplay::ChosenOnBar() const {
    engine::GameObject* bar = screen_.Find("Actions");
    const auto* actions = bar != nullptr ? bar->GetComponent<UI::UIAbilityList>() : nullptr;
    return actions != nullptr ? actions->ChosenIndex() : UI::UIAbilityList::AttackIndex;
}

bool BattleAutoplay::ScreenShown() const {
    return screen_.available() && screen_.Shown("Actions");
}

bool BattleAutoplay::TapView(const UnitEntity& unit) const {
    if (engine_ == nullptr || !unit.hasBattleView() || unit.battleView()->Target == nullptr) {
        return false;
    }
    // In a battle the main camera is the battle camera: the point is where a tap on the view
    // reaches it with nothing in between.
    const std::optional<glm::vec2> point =
        WorldTapPoint(*engine_, unit.battleView()->Target->gameObject());
    if (!point) {
        return false;
    }
    ui::UiDriver(*engine_).Tap(*point);
    return true;
}

void BattleAutoplay::UseOn(PlayerEntity& player, std::int32_t ability, PlayerEntity& side,
                           const UnitEntity& target) {
    engine::GameObject* items = ScreenShown() ? screen_.Find("Actions/Abilities") : nullptr;
    if (items != nullptr && target.hasBattleView() &&
        static_cast<std::int32_t>(items->transform().childCount()) > ability &&
        screen_.Tap(items->transform().GetChild(ability).gameObject())) {
        pendingTarget_ = &target;
        pendingAction_ = ability;
        return;
    }
    NewCommand(player).AddActivateAbility(&side, ability, target.combatIndex()->Value);
}

void BattleAutoplay::Attack(PlayerEntity& player, const UnitEntity& target) {
    if (ScreenShown() && target.hasBattleView() && screen_.Tap("Actions/Attack")) {
        pendingTarget_ = &target;
        pendingAction_ = UI::UIAbilityList::AttackIndex;
        return;
    }
    NewCommand(player).AddAttackTarget(target.combatIndex()->Value);
}

void BattleAutoplay::Defend(PlayerEntity& player) {
    if (ScreenShown() && screen_.Tap("Actions/Defence")) {
        return;
    }
    NewCommand(player).isEnableDefence(true);
}

bool BattleAutoplay::Continue(PlayerEntity& player) {
    if (screen_.available()) {
        // The panel opens a moment after the battle's end.
        return screen_.Shown("End/Panel") && screen_.Tap("End/Panel/Continue");
    }
    NewCommand(player).isLeaveCombat(true);
    return true;
}

bool BattleAutoplay::Leave(PlayerEntity& player) {
    if (screen_.available()) {
        if (!screen_.Shown("")) {
            return false;
        }
        leaving_ = true;
        if (screen_.Shown("../Notice")) {
            return screen_.Tap("../Notice/Success");
        }
        // Left while a unit is on its way to a blow, the battle would end in mid-motion: the
        // button is tapped when the party's unit is to act and nothing moves.
        return pendingTarget_ == nullptr &&
               CoreCombat::BattleAction::ActingUnit(contexts_, player) != nullptr &&
               screen_.Tap("Leave");
    }
    NewCommand(player).isLeaveDungeon(true);
    return true;
}

bool BattleAutoplay::UseAbility(PlayerEntity& player, UnitEntity& unit, PlayerEntity& enemy) {
    using namespace CoreAbilities::Abilities;
    const std::vector<const ActiveAbility*> abilities = ActiveAbility::Of(unit);
    const float attack = unit.hasDamage() ? unit.damage()->Value : 0.0F;
    const UnitEntity* weakest = Weakest(enemy);
    // What is worth doing, in the order a player would see to it.
    std::optional<Use> heal, finish, stun, hit;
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
        } else if (const auto* stunning = dynamic_cast<const StunAbility*>(ability)) {
            // A stun that wears off before the other side's turn costs it nothing.
            const UnitEntity* target = FirstToAct(enemy, contexts_);
            if (target != nullptr && stunning->Duration() > StepsBeforeTheirTurn(player, unit)) {
                stun = stun ? stun : Use{index, &enemy, target};
            }
        } else if (const auto* force = dynamic_cast<const ForceDamageAbility*>(ability)) {
            const float damage = force->Damage(context);
            if (weakest != nullptr && Kills(*weakest, damage) && !Kills(*weakest, attack)) {
                finish = finish ? finish : Use{index, &enemy, weakest};
            }
            if (damage > bestHit) {
                bestHit = damage;
                hit = Use{index, &enemy, weakest};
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
    // A unit close to falling looks after itself before it troubles the enemy.
    const bool defend = HealthShare(unit) < kDefendBelow;
    for (const std::optional<Use>& use :
         {heal, defend ? std::nullopt : finish, defend ? std::nullopt : stun,
          defend ? std::nullopt : hit}) {
        if (use && use->target != nullptr) {
            UseOn(player, use->ability, *use->side, *use->target);
            return true;
        }
    }
    if (defend) {
        Defend(player);
        return true;
    }
    return false;
}

}  // namespace tavern::app
