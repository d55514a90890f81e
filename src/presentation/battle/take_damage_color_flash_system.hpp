#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"

class ScriptableAudio;

namespace engine {
class ParticleSystem;
}

namespace tween {
class TweenManager;
}

namespace View::Systems {

// A hit on a unit that has a battle view: its material copies flash `_flashColor` and fade
// back, a pooled hit effect plays where it stands, and the hit sound plays. The fade belongs
// to the view: a view destroyed mid-flash ends it untouched.
class TakeDamageColorFlashSystem : public Core::MonoReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;
    static constexpr const char* EmitProperty = "_Emit";
    static constexpr glm::vec4 NoEmit{0, 0, 0, 1};

    using ConstructDeps = di::Deps<Contexts, tween::TweenManager>;
    void Construct(Contexts& contexts, tween::TweenManager& tweens);
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    float _flashDuration = 0;
    glm::vec4 _flashColor{1, 1, 1, 1};
    engine::ParticleSystem* _effect = nullptr;
    const ScriptableAudio* _hitSFX = nullptr;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEffectEntity>& context) override;
    bool Filter(UnitEffectEntity* entity) override;
    void Execute(std::vector<UnitEffectEntity*>& entities) override;

private:
    void Flash(UnitEntity& target);

    Contexts* _contexts = nullptr;
    tween::TweenManager* _tweens = nullptr;
};

TAVERN_REGISTER_SYSTEM(TakeDamageColorFlashSystem);

}  // namespace View::Systems
