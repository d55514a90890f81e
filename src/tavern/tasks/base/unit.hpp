#pragma once

#include "gen/unit/i_unit_placement_listener.hpp"
#include "gen/unit/i_unit_placement_removed_listener.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/graph/state_listener.hpp"
#include "tavern/systems/i_entity_game_object_listener.hpp"

class UnitEntity;
class PlacementEntity;

namespace ecs {
class Entity;
}

namespace graph {
class Blackboard;
}

namespace Storage {
class ILocalClock;
}

namespace Core::Behaviors {

// The unit behaviour on a unit's scene object, beside its graph owner and blackboard: gives the
// graph the unit's "MovementTime" and, whenever the unit gets a placement, its "ActionTime", and
// stamps the unit's StateTime each time the graph enters a state. The unit entity is held (and
// kept from being reused) from Setup until the object is destroyed.
class Unit : public engine::Component,
             public IUnitPlacementListener,
             public IUnitPlacementRemovedListener,
             public graph::StateListener,
             public IEntityGameObjectListener {
public:
    using ConstructDeps = di::Deps<Storage::ILocalClock>;
    void Construct(Storage::ILocalClock& clock) { _clock = &clock; }

    void OnPlacement(UnitEntity* entity, PlacementEntity* target) override;
    void OnPlacementRemoved(UnitEntity* entity) override;
    void OnStateEnter(const graph::State& state) override;
    void OnStateUpdate(const graph::State& state) override;
    void OnStateExit(const graph::State& state) override;
    // Raises std::invalid_argument for an entity that is not a unit.
    void Setup(ecs::Entity& entity) override;

    UnitEntity* entity() const { return _entity; }

protected:
    void OnDestroy() override;

private:
    UnitEntity* _entity = nullptr;
    graph::Blackboard* _blackboard = nullptr;
    Storage::ILocalClock* _clock = nullptr;
};

}  // namespace Core::Behaviors
