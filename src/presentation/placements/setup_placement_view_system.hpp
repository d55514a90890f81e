#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace di {
class Container;
}

namespace View::Systems {

// Carries out a placement's request for another view model: the old model goes (unless it is
// the placement's own object), the requested one is instantiated through the container inside
// the placement's scene object, linked to the placement and set up for it.
class SetupPlacementViewSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts, di::Container>;
    SetupPlacementViewSystem(Contexts& contexts, di::Container& container);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    di::Container& _container;
};

TAVERN_REGISTER_SYSTEM(SetupPlacementViewSystem);

}  // namespace View::Systems
