#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Core::Systems::Placement {

// Completes a placement that was just made or loaded: level and rank 1 when missing, an empty
// guest set, its first prices from its point, the point's revenue scale, an empty making
// result, guests rank and item-making rank at least 1.
//
// The point's revenue scale goes to a new placement, and to a loaded one only when it has no
// scale of its own: a scale it bought with its guests rank is kept.
class InitPlacementSystem : public ecs::ReactiveSystem<PlacementEntity> {
public:
    using Inject = di::Deps<Contexts>;
    explicit InitPlacementSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    void Complete(PlacementEntity& placement);

    Contexts& _contexts;
};

TAVERN_REGISTER_SYSTEM(InitPlacementSystem);

}  // namespace Core::Systems::Placement
