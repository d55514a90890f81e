#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/unit_effect.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

class Contexts;

namespace CoreAbilities::Systems {

// The stacking rule: each ability asset is in force on a unit at most once. A request that is
// weaker in rank and not stronger in level than the entry in force is ignored; any other
// replaces it (cancel at the old stats, apply at the new), and one at level 0 or below only
// takes it off.
class ApplyAbilitiesSystem : public ecs::ReactiveSystem<UnitEffectEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;
    using Inject = di::Deps<Contexts>;
    explicit ApplyAbilitiesSystem(Contexts& contexts);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEffectEntity* entity) override;
    void Execute(std::vector<UnitEffectEntity*>& entities) override;

private:
    Contexts& _contexts;
};

}  // namespace CoreAbilities::Systems

TAVERN_REGISTER_SYSTEM(CoreAbilities::Systems::ApplyAbilitiesSystem);
