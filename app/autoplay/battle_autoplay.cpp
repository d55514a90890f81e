#include "autoplay/battle_autoplay.hpp"

#include <vector>

#include "combat/actions/battle_action.hpp"
#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/physics.hpp"
#include "presentation/unit_view.hpp"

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
    if (pendingTarget_ != nullptr) {
        const UnitEntity* target = pendingTarget_;
        pendingTarget_ = nullptr;
        if (target->isEnabled() && player.isCombatStep() && TapView(*target)) {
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
    if (HealthShare(*unit) < 0.25F) {
        Defend(player);
        return true;
    }
    const UnitEntity* target = Weakest(*enemy);
    if (target == nullptr) {
        return false;
    }
    Attack(player, *target);
    return true;
}

bool BattleAutoplay::ScreenShown() const {
    return screen_.available() && screen_.Shown("Actions");
}

bool BattleAutoplay::TapView(const UnitEntity& unit) const {
    GameContext& game = contexts_.game();
    if (engine_ == nullptr || !game.hasBattleCamera() || game.battleCamera()->Value == nullptr ||
        !unit.hasBattleView() || unit.battleView()->Target == nullptr) {
        return false;
    }
    const engine::Camera& camera = *game.battleCamera()->Value;
    const glm::vec3 screen =
        camera.WorldToScreenPoint(unit.battleView()->Target->transform().position());
    return screen.z > 0 && engine_->physics().Tap(camera, {screen.x, screen.y}).has_value();
}

void BattleAutoplay::UseOn(PlayerEntity& player, std::int32_t ability, PlayerEntity& side,
                           const UnitEntity& target) {
    engine::GameObject* items = ScreenShown() ? screen_.Find("Actions/Abilities") : nullptr;
    if (items != nullptr && target.hasBattleView() &&
        static_cast<std::int32_t>(items->transform().childCount()) > ability &&
        screen_.Tap(items->transform().GetChild(ability).gameObject())) {
        pendingTarget_ = &target;
        return;
    }
    NewCommand(player).AddActivateAbility(&side, ability, target.combatIndex()->Value);
}

void BattleAutoplay::Attack(PlayerEntity& player, const UnitEntity& target) {
    if (ScreenShown() && target.hasBattleView() && screen_.Tap("Actions/Attack")) {
        pendingTarget_ = &target;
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
    if (screen_.available() && screen_.Shown("")) {
        // The panel opens a moment after the battle's end.
        return screen_.Shown("End/Panel") && screen_.Tap("End/Panel/Continue");
    }
    NewCommand(player).isLeaveCombat(true);
    return true;
}

bool BattleAutoplay::Leave(PlayerEntity& player) {
    if (screen_.available() && screen_.Shown("")) {
        return screen_.Shown("../Notice") ? screen_.Tap("../Notice/Success") : screen_.Tap("Leave");
    }
    NewCommand(player).isLeaveDungeon(true);
    return true;
}

bool BattleAutoplay::UseAbility(PlayerEntity&, UnitEntity&, PlayerEntity&) {
    return false;
}

}  // namespace tavern::app
