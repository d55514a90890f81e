#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// Takes an ability off a unit on request, at the level and rank it was in force at. A request
// for an ability the unit does not hold changes nothing.
class CancelAbilitiesSystem : public ecs::ReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;
    using Inject = di::Deps<Contexts>;
    explicit CancelAbilitiesSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEffectEntity* entity) override;
    void Execute(std::vector<UnitEffectEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::CancelAbilitiesSystem);
