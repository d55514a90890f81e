#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/ui.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/event.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/pending_flag.hpp"
#include "platform/ecs/reactive_system.hpp"
#include "platform/ecs/system.hpp"

namespace engine {
class Engine;
}

namespace UI::Systems {

// Starts (or, on a replacement, restarts) an element's lifespan at the current unscaled time.
class UpdateLifespanStartTimeSystem : public ecs::ReactiveSystem<UIEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    UpdateLifespanStartTimeSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UIEntity* entity) override;
    void Execute(std::vector<UIEntity*>& entities) override;

private:
    engine::Engine& _engine;
};

// Flags Destroyed on every element whose lifespan has run out in unscaled time, so pausing
// the game through the time scale does not keep popups alive.
class LifespanSystem : public ecs::IExecuteSystem {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    LifespanSystem(Contexts& contexts, engine::Engine& engine);
    ~LifespanSystem() override;

    void Execute() override;
    // Clear while no element is timed; one entering raises it.
    ecs::PendingFlag* pendingFlag() override { return &_pending; }

private:
    engine::Engine& _engine;
    ecs::Group<UIEntity>& _timed;
    std::vector<UIEntity*> _buffer;
    ecs::PendingFlag _pending{true};
    ecs::Subscription _entered;
};

// Destroys the flagged elements with their scene objects, in the Late cleanup.
class DestroyUIEntitySystem : public ecs::ICleanupSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit DestroyUIEntitySystem(Contexts& contexts);

    void Cleanup() override;

private:
    ecs::Group<UIEntity>& _destroyed;
    std::vector<UIEntity*> _buffer;
};

TAVERN_REGISTER_SYSTEM(UpdateLifespanStartTimeSystem);
TAVERN_REGISTER_SYSTEM(LifespanSystem);
TAVERN_REGISTER_SYSTEM(DestroyUIEntitySystem);

}  // namespace UI::Systems
