#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/animation_curve.hpp"
#include "presentation/battle/battle_spots.hpp"

class ScriptableAudio;

namespace tween {
class TweenManager;
}

namespace View::Systems {

// Shows an attack: the attacker's battle view turns to its target, runs up to stop in front
// of the target's spot, plays the attack state, runs back home and turns to face the way its
// spot faces. The motion is the view's own: it ends untouched when the view goes, and a unit
// whose home or target spot is missing does not move (the battle goes on without it).
class AnimateCombatSystem : public Core::MonoReactiveSystem<UnitEntity> {
public:
    // The motion's fixed beats, in seconds from its start: the run up ends, the run back
    // starts and ends.
    static constexpr float RunDuration = 0.4f;
    static constexpr float StandDuration = 0.8f;
    static constexpr float AttackTransition = 0.1f;

    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    float _stopDistance = 0;
    BattleSpots spots;
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _animDelay = 0;
    std::string _attackStateName;
    const ScriptableAudio* _moveSFX = nullptr;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    void Animate(UnitEntity& attacker);

    Contexts* _contexts = nullptr;
    tween::TweenManager* _tweens = nullptr;
};

TAVERN_REGISTER_SYSTEM(AnimateCombatSystem);

}  // namespace View::Systems
