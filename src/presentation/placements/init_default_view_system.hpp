#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace View::Systems {

// Gives a placement in its first frame its first view: the view on its own scene object when
// its template has no view models, else a request for the template's first model.
class InitDefaultViewSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitDefaultViewSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;
};

TAVERN_REGISTER_SYSTEM(InitDefaultViewSystem);

}  // namespace View::Systems
