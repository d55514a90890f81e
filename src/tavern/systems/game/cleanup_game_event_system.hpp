#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game_event.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::GameEvent {

// At the end of the frame destroys every GameEvent entity: a game event lives for the frame
// in which it was made, whether anything reacted to it or not.
class CleanupGameEventSystem : public ContextCleanupSystem<GameEventEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit CleanupGameEventSystem(Contexts& contexts)
        : ContextCleanupSystem(contexts.gameEvent()) {}
};

TAVERN_REGISTER_SYSTEM(CleanupGameEventSystem);

}  // namespace Core::Systems::GameEvent
