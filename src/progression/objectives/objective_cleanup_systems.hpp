#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "tavern/systems/snapshot_cleanup_system.hpp"

#include "gen/contexts.hpp"

namespace Objectives::Systems {

// Ends the set-up frame of new objectives: clears Init in the Basic layer's cleanup.
class CleanupInitObjectivesSystem : public Core::Systems::GroupCleanupSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts>;
    explicit CleanupInitObjectivesSystem(Contexts& contexts);

protected:
    void Clean(ObjectiveEntity& entity) override { entity.isInit(false); }
};

// Destroys the objectives whose reward was taken, at the end of the frame.
class DestroyObjectivesSystem : public Core::Systems::GroupCleanupSystem<ObjectiveEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Late;

    using Inject = di::Deps<Contexts>;
    explicit DestroyObjectivesSystem(Contexts& contexts);

protected:
    void Clean(ObjectiveEntity& entity) override { entity.Destroy(); }
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::CleanupInitObjectivesSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::DestroyObjectivesSystem);
