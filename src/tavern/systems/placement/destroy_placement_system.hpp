#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

namespace Core::Systems::Placement {

// At the end of the frame destroys every placement flagged Destroyed with its scene object:
// the object is unlinked from the entity and destroyed, then the entity.
//
// Only a live scene object is destroyed: a placement whose GameObject still names the
// template it was stamped with (its copy not made yet) leaves the template alone.
class DestroyPlacementSystem : public GroupCleanupSystem<PlacementEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Postprocessing;

    using Inject = di::Deps<Contexts>;
    explicit DestroyPlacementSystem(Contexts& contexts);

protected:
    void Clean(PlacementEntity& placement) override;
};

TAVERN_REGISTER_SYSTEM(DestroyPlacementSystem);

}  // namespace Core::Systems::Placement
