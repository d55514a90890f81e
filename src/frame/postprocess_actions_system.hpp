#pragma once

#include <functional>
#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"

namespace Common {

// Runs the post-process queue once per frame, in Late: the callbacks queued until the pass
// began, in queue order; then the queue is emptied, so callbacks queued by the pass itself
// are dropped. Constructing it creates the queue (PostprocessCallbacks of the Game context).
class PostprocessActionsSystem : public ecs::IExecuteSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    // Fails with the Game context's error when the queue already exists.
    explicit PostprocessActionsSystem(Contexts& contexts);

    // A callback that throws ends the pass there; the batch and the queue are emptied all the
    // same, so no callback ever runs twice, and the error goes on to the layer.
    void Execute() override;

private:
    void EmptyBatch();

    Contexts& _contexts;
    std::vector<std::function<void()>> _actions;
};

TAVERN_REGISTER_SYSTEM(PostprocessActionsSystem);

}  // namespace Common
