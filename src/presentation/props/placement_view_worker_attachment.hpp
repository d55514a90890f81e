#pragma once

#include <vector>

#include "gen/placement/i_workers_listener.hpp"
#include "platform/engine/component.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

namespace engine {
class Transform;
}

namespace View::Behaviors {

// Puts a placement's workers on their posts whenever its workers change, stopping any walk.
// One post takes every worker; otherwise worker k (in creation order) stands on the post of
// its PlacementIndex, or on post k without one.
class PlacementViewWorkerAttachment : public engine::Component,
                                      public Core::Behaviors::IEntityGameObjectListener,
                                      public IWorkersListener {
public:
    // Raises std::invalid_argument for an entity that is not a placement.
    void Setup(ecs::Entity& entity) override;
    void OnWorkers(PlacementEntity* entity, const ecs::OrderedSet<UnitEntity*>& units,
                   int32_t capacity) override;

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<engine::Transform*> _points;

protected:
    void OnDestroy() override;

private:
    PlacementEntity* _entity = nullptr;
};

}  // namespace View::Behaviors
