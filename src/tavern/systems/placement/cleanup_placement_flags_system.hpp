#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Placement {

// At the end of the frame clears the one-frame Init flag of every placement.
class CleanupPlacementFlagsSystem : public GroupCleanupSystem<PlacementEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit CleanupPlacementFlagsSystem(Contexts& contexts);

protected:
    void Clean(PlacementEntity& entity) override;
};

TAVERN_REGISTER_SYSTEM(CleanupPlacementFlagsSystem);

}  // namespace Core::Systems::Placement
