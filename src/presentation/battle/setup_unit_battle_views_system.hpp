#pragma once

#include <vector>

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace di {
class Container;
}

namespace engine {
class Engine;
}

namespace View::Systems {

// Gives every unit that comes to stand in a battle (a template and a CombatIndex, no battle
// view yet) its own battle model: one of the template's view variants, drawn from the
// engine's generator, made tappable, set up for the unit, linked to it and injected. A party
// unit keeps its CombatIndex between the battles of a run, so it gets a fresh view for each.
class SetupUnitBattleViewsSystem : public ecs::ReactiveSystem<UnitEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;
    // The collider a tap on the view meets.
    static constexpr float TapRadius = 3.0f;

    using Inject = di::Deps<Contexts, di::Container, engine::Engine>;
    SetupUnitBattleViewsSystem(Contexts& contexts, di::Container& container,
                               engine::Engine& engine);
    using ReactiveSystem::Execute;

protected:
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    void Setup(UnitEntity& unit);

    di::Container& _container;
    engine::Engine& _engine;
};

TAVERN_REGISTER_SYSTEM(SetupUnitBattleViewsSystem);

}  // namespace View::Systems
