/*
 * Declares the system that answers successful revenue commands with particles flying to a target.
 * Scene references come in through Fields, contexts and container through Construct, which has to
 * run before Execute because both private pointers start out null.
 */
#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/object.hpp"

class Contexts;

namespace di {
class Container;
}

namespace UI::Effects {

// Coins flying from a placement whose revenue was taken towards `_target` (the gold counter).
class TakeRevenueEffectSystem : public Core::MonoReactiveSystem<CommandEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container);

    void Fields(engine::FieldVisitor& visit) override;

    // The template to copy, not owned by this system; while it is null no effect is shown.
    engine::GameObject* _particles = nullptr;
    engine::WeakRef<engine::Transform> _target;
    // Parent of the copies. Its object must also carry a RectTransform, or Execute leaves without
    // spawning.
    engine::WeakRef<engine::Transform> _rootRect;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<CommandEntity>& context) override;
    bool Filter(CommandEntity* entity) override;
    void Execute(std::vector<CommandEntity*>& entities) override;

private:
    Contexts* _contexts = nullptr;
    di::Container* _diContainer = nullptr;
};

}  // namespace UI::Effects

TAVERN_REGISTER_SYSTEM(UI::Effects::TakeRevenueEffectSystem);
