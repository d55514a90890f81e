#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/game.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Game {

// At the end of the frame clears the one-frame Init flag of every Game entity.
class CleanupGameFlagsSystem : public GroupCleanupSystem<GameEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit CleanupGameFlagsSystem(Contexts& contexts);

protected:
    void Clean(GameEntity& entity) override;
};

TAVERN_REGISTER_SYSTEM(CleanupGameFlagsSystem);

}  // namespace Core::Systems::Game
