/*
 * Carries out the command to use an active ability. Resolve turns the positions in a command into
 * pointers or rejects it, and runs both when commands are filtered and again just before each is
 * carried out. Execute then marks the step as spent and queues two delayed callbacks, one to
 * activate the ability and one to end the step. The unit's Step flag links the parts: it blocks a
 * second use in the same step, and its removal silences callbacks still waiting.
 */
#include "combat/battle/activate_ability_system.hpp"

#include <cstddef>
#include <optional>

#include "combat/ability_usage_context.hpp"
#include "combat/activation_params.hpp"
#include "combat/active_ability.hpp"
#include "combat/battle/step_sequence.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"

namespace CoreCombat::Systems {

namespace {

// What a command names, once every position in it has been checked.
struct Activation {
    PlayerEntity* side;
    UnitEntity* unit;
    const ActiveAbility* ability;
    UnitEntity* target;
};

// Looks up a unit by its position in the side's list and gives nullptr for a missing list or a
// position outside it. With three units, 0 to 2 are found, while 3 and -1 are not. The sign is
// tested first because a negative index cast to size_t would become a huge number.
UnitEntity* UnitAt(const PlayerEntity& side, std::int32_t index) {
    if (!side.hasCombatUnits() || !side.combatUnits()->Units || index < 0) {
        return nullptr;
    }
    const auto& units = *side.combatUnits()->Units;
    return static_cast<std::size_t>(index) < units.size() ? units[static_cast<std::size_t>(index)]
                                                          : nullptr;
}

// Gives a value only if each check passes, so Execute can use the four pointers without testing
// them again.
std::optional<Activation> Resolve(Contexts& contexts, const CommandEntity& command) {
    if (!command.hasPlayer() || !command.hasActivateAbility()) {
        return std::nullopt;
    }
    PlayerEntity* side = command.player()->Target;
    const GameEntity* game = contexts.game().localEntity();
    // The side must hold the step and have a unit chosen for it. A side whose step was just spent
    // fails here, as Execute clears isCombatStep.
    if (side == nullptr || !side->isCombatStep() || !side->hasStepUnit() || game == nullptr ||
        !game->hasCombat()) {
        return std::nullopt;
    }
    const auto* request = command.activateAbility();
    PlayerEntity* targetSide = request->TargetPlayer;
    // The target side comes from the command, so it is compared with the two sides of the running
    // battle before its unit list is read.
    const bool inBattle = targetSide != nullptr && (targetSide == game->combat()->Player1 ||
                                                    targetSide == game->combat()->Player2);
    // The acting unit is taken from the side's own StepUnit, not from the command, so a command
    // cannot pick another unit to act.
    UnitEntity* unit = UnitAt(*side, side->stepUnit()->Index);
    UnitEntity* target = inBattle ? UnitAt(*targetSide, request->TargetIndex) : nullptr;
    // The acting unit lives and has not acted in this step yet.
    if (unit == nullptr || unit->isDied() || unit->isStep() || target == nullptr ||
        !unit->hasAbilities()) {
        return std::nullopt;
    }
    // The index refers to this filtered list and not to the ability map. Whoever fills in
    // AbilityIndex must count through ActiveAbility::Of as well.
    const std::vector<const ActiveAbility*> abilities = ActiveAbility::Of(*unit);
    if (request->AbilityIndex < 0 ||
        static_cast<std::size_t>(request->AbilityIndex) >= abilities.size()) {
        return std::nullopt;
    }
    return Activation{side, unit, abilities[static_cast<std::size_t>(request->AbilityIndex)],
                      target};
}

}  // namespace

ActivateAbilitySystem::ActivateAbilitySystem(Contexts& contexts, tween::TweenManager& tweens)
    : ReactiveSystem(contexts.command().CreateCollector(
          CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::ActivateAbility()}))),
      _contexts(contexts),
      _tweens(tweens) {}

bool ActivateAbilitySystem::Filter(CommandEntity* entity) {
    return Resolve(_contexts, *entity).has_value();
}

void ActivateAbilitySystem::Execute(std::vector<CommandEntity*>& entities) {
    for (CommandEntity* command : entities) {
        // Checked again as each is carried: an earlier command of the batch may have spent
        // the step.
        const std::optional<Activation> found = Resolve(_contexts, *command);
        if (!found) {
            continue;
        }
        const Activation activation = *found;
        // The lookup succeeds because Resolve took the ability from this same map and nothing has
        // changed it in between.
        const CoreAbilities::Components::Unit::AbilityApplyStats* stats =
            activation.unit->abilities()->Map.Find(activation.ability);
        const AbilityUsageContext usage{&_contexts, activation.unit, stats->Level, stats->Rank};
        const ActivationParams parameters{activation.side, activation.target};

        // Both flags change before any wait begins. If two commands for one side arrive together,
        // both pass Filter, but the second then fails Resolve and is skipped without being marked
        // a success.
        activation.unit->isStep(true);
        activation.side->isCombatStep(false);

        Contexts* contexts = &_contexts;
        // A callback that finds its battle gone, or its unit no longer acting, does nothing.
        const auto acting = [contexts, unit = activation.unit, side = activation.side] {
            // The unit is tested for being enabled before its flags are read. When a battle ends,
            // EndCombatGameSystem clears the Step flag, so this gives false even while the ended
            // battle is still on the Game entity.
            const GameEntity* game = contexts->game().localEntity();
            return unit->isEnabled() && unit->isStep() && game != nullptr && game->hasCombat() &&
                   (game->combat()->Player1 == side || game->combat()->Player2 == side);
        };
        // The callbacks run after this loop has finished, so they capture usage, parameters and
        // the check by value; a reference to these locals would dangle.
        StepSequence::Create(_tweens)
            ->AppendInterval(StepSequence::Step)
            .AppendCallback([acting, ability = activation.ability, usage, parameters] {
                if (acting()) {
                    ability->Activate(usage, parameters);
                }
            })
            .AppendInterval(StepSequence::Step)
            .AppendCallback([acting, contexts] {
                // Checked anew, because the battle may have ended during the second wait.
                if (acting()) {
                    StepSequence::EndCombatStep(*contexts);
                }
            });
        // Success means the command was accepted and the step spent; the ability itself has not
        // acted yet.
        command->isSuccess(true);
    }
}

}  // namespace CoreCombat::Systems
