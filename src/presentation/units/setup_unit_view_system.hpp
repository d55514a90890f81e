#pragma once

#include <memory>
#include <vector>

#include "frame/mono_reactive_system.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"

namespace di {
class Container;
}

namespace engine {
class Transform;
}

namespace View::Systems {

// Gives every tavern unit (not an enemy) whose scene object was made its View: the view on
// the object itself when the template has no view variants, else a variant chosen by the
// unit's own generator, instantiated under the object and set up for the unit. Every such
// unit starts at the spawn point.
class SetupUnitViewSystem : public Core::MonoReactiveSystem<UnitEntity> {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Postprocessing;

    using ConstructDeps = di::Deps<Contexts, di::Container>;
    void Construct(Contexts& contexts, di::Container& container);
    using MonoReactiveSystem::Execute;

    void Fields(engine::FieldVisitor& visit) override;

    engine::Transform* _spawnPoint = nullptr;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<UnitEntity>& context) override;
    bool Filter(UnitEntity* entity) override;
    void Execute(std::vector<UnitEntity*>& entities) override;

private:
    void SetupView(UnitEntity& unit, engine::GameObject& object);

    di::Container* _container = nullptr;
};

TAVERN_REGISTER_SYSTEM(SetupUnitViewSystem);

}  // namespace View::Systems
