#pragma once

#include <functional>
#include <memory>

#include "frame/live_entity.hpp"

class Contexts;
class PlayerEntity;
class UnitEntity;

namespace tween {
class Sequence;
class TweenManager;
}  // namespace tween

namespace CoreCombat {

// The timed steps of one unit's action in the running battle, on the tween timeline in game
// time, with the id of every battle action's sequence. The timeline belongs to its battle: a step
// runs only while the unit is still the same live entity and the same battle is still on the local
// Game entity, so an action in flight when its battle is left acts on nothing later, not even on
// the next battle.
class ActionSequence {
public:
    // Starts an empty timeline for `unit` in the running battle; it counts from this frame.
    ActionSequence(Contexts& contexts, tween::TweenManager& tweens, UnitEntity& unit);

    ActionSequence& Wait(float seconds);
    // Calls `step` with the acting unit when the play head reaches it.
    ActionSequence& Then(std::function<void(UnitEntity&)> step);
    // Ends the step of the side the battle's step is on: that side's action is over.
    ActionSequence& EndStep();

    // Ends every action timeline without running what is left of it.
    static void StopAll(tween::TweenManager& tweens);

    // The computer side of the battle on the local Game entity: what tells one battle from
    // the next.
    static Common::LiveEntity<PlayerEntity> CurrentBattle(Contexts& contexts);

private:
    // What the timeline was started for, checked again when each step comes.
    struct Origin {
        Contexts* contexts;
        Common::LiveEntity<UnitEntity> unit;
        Common::LiveEntity<PlayerEntity> battle;

        // The unit, while it and its battle are still the ones the timeline was made for.
        UnitEntity* Unit() const;
    };

    std::shared_ptr<Origin> _origin;
    std::shared_ptr<tween::Sequence> _sequence;
};

}  // namespace CoreCombat
