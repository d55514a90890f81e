#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace Core::Systems::Unit {

// Copies a card-made unit's level, rank and rarity from its card when the unit gets its card.
// Runs after InitUnitSystem in the same layer, so a new unit already has level and rank.
class UpdateFromCardItemSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr OrderingLayerType Layer = OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit UpdateFromCardItemSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;
};

}  // namespace Core::Systems::Unit

TAVERN_REGISTER_SYSTEM(Core::Systems::Unit::UpdateFromCardItemSystem);
