/*
 * Builds a tween sequence of waits and callbacks for one unit's action. Each callback first asks
 * the shared origin whether the unit and battle it was started for still hold. The sequences share
 * the id from StepSequence, which lets StopAll end them together.
 */
#include "combat/actions/action_sequence.hpp"

#include <utility>

#include "combat/battle/step_sequence.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"

namespace CoreCombat {

ActionSequence::ActionSequence(Contexts& contexts, tween::TweenManager& tweens, UnitEntity& unit)
    : _origin(std::make_shared<Origin>(
          Origin{&contexts, Common::LiveEntity<UnitEntity>(&unit), CurrentBattle(contexts)})),
      _sequence(tweens.CreateSequence()) {
    _sequence->SetId(StepSequence::Id());
}

Common::LiveEntity<PlayerEntity> ActionSequence::CurrentBattle(Contexts& contexts) {
    const GameEntity* game = contexts.game().localEntity();
    return Common::LiveEntity<PlayerEntity>(
        game != nullptr && game->hasCombat() ? game->combat()->Player2 : nullptr);
}

UnitEntity* ActionSequence::Origin::Unit() const {
    UnitEntity* acting = unit.Get();
    // The test on the stored battle is needed: if there was none at the start and there is none
    // now, the comparison below would be null against null and the step would run.
    if (acting == nullptr || battle.Get() == nullptr) {
        return nullptr;
    }
    return CurrentBattle(*contexts).Get() == battle.Get() ? acting : nullptr;
}

ActionSequence& ActionSequence::Wait(float seconds) {
    _sequence->AppendInterval(seconds);
    return *this;
}

ActionSequence& ActionSequence::Then(std::function<void(UnitEntity&)> step) {
    // The callback holds the origin and not `this`, because the ActionSequence may be gone long
    // before the play head arrives. A step that fails the check is skipped, and later ones are
    // still checked in turn.
    _sequence->AppendCallback([origin = _origin, step = std::move(step)] {
        if (UnitEntity* unit = origin->Unit()) {
            step(*unit);
        }
    });
    return *this;
}

ActionSequence& ActionSequence::EndStep() {
    // Going through Then keeps a late callback from ending a step in a battle that has replaced
    // this one.
    return Then(
        [contexts = _origin->contexts](UnitEntity&) { StepSequence::EndCombatStep(*contexts); });
}

void ActionSequence::StopAll(tween::TweenManager& tweens) {
    tweens.Kill(StepSequence::Id());
}

}  // namespace CoreCombat
