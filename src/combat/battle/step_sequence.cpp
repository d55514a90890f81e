/*
 * Makes the timed sequences of battle actions, which share one id, and closes the acting side's
 * step by raising the EndCombatStep flag that the step-end systems collect.
 */
#include "combat/battle/step_sequence.hpp"

#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "gen/player.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_manager.hpp"

namespace CoreCombat {

const tween::TweenId& StepSequence::Id() {
    static const tween::TweenId id("combat.step");
    return id;
}

std::shared_ptr<tween::Sequence> StepSequence::Create(tween::TweenManager& tweens) {
    std::shared_ptr<tween::Sequence> sequence = tweens.CreateSequence();
    sequence->SetId(Id());
    return sequence;
}

void StepSequence::EndCombatStep(Contexts& contexts) {
    GameEntity* game = contexts.game().localEntity();
    // Each link is tested before the next is read, so a call that comes after the battle has ended
    // changes nothing.
    if (game == nullptr || !game->hasCombat() || game->isCombatEnd() || !game->hasStep() ||
        game->step()->Player == nullptr || !game->step()->Player->isEnabled()) {
        return;
    }
    game->step()->Player->isEndCombatStep(true);
}

}  // namespace CoreCombat
