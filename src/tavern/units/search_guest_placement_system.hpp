#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace engine {
class Engine;
class Random;
}  // namespace engine

namespace Core::Systems::Unit {

// Seats a guest with energy left at a random placement it likes, has not visited yet and that
// has a free seat, spending one unit of its energy; a guest with nothing left to visit loses its
// energy. No feature lists it: the guests' graphs choose their placements themselves.
class SearchGuestPlacementSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    using Inject = di::Deps<Contexts, engine::Engine>;
    SearchGuestPlacementSystem(Contexts& contexts, engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    ecs::Group<PlacementEntity>& _placements;
    engine::Random& _random;
    std::vector<PlacementEntity*> _candidates;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::SearchGuestPlacementSystem);
