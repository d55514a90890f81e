#pragma once

#include <memory>

#include "platform/tween/tween_id.hpp"

class Contexts;

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace CoreCombat {

// The timed sequences of the battle's actions: fixed steps of game time, not tied to any
// animation. Every one carries the same id, so that taking a battle down can end them all.
class StepSequence {
public:
    StepSequence() = delete;

    // One step of an action's sequence, in seconds.
    static constexpr float Step = 0.4F;
    // The id of every battle action's sequence.
    static const tween::TweenId& Id();

    // A new, empty sequence with the battle's id.
    static std::shared_ptr<tween::Sequence> Create(tween::TweenManager& tweens);

    // Ends the step of the side in the local Game entity's Step (nothing without a battle, or
    // once it has ended).
    static void EndCombatStep(Contexts& contexts);
};

}  // namespace CoreCombat
