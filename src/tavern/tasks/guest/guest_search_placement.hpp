#pragma once

#include <optional>
#include <string>

#include "platform/ecs/group.hpp"
#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;
class PlacementEntity;

namespace Core::Tasks {

// Seats the guest at a preferred placement with a free seat that it has not visited yet,
// profitable ones first and at random among equals, and spends one energy; a guest without
// energy left or without such a placement loses its Energy. Ends in its first update.
class GuestSearchPlacement : public ContextsTask<UnitEntityAction> {
protected:
    std::optional<std::string> OnInitialise() override;
    void OnUpdate() override;

private:
    PlacementEntity* Choose();

    ecs::Group<PlacementEntity>* _placementGroup = nullptr;
};

}  // namespace Core::Tasks
