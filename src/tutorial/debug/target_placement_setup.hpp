#pragma once

#include <vector>

#include "frame/mono_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

class PlacementScriptableEntity;

namespace Tutorial::Debug {

// A developer's scene system: every frame it puts each free worker to work at a placement,
// picked at random among the staffed placements whose definition is listed, whatever their
// capacity.
class TargetPlacementSetup : public Core::MonoSystem, public ecs::IExecuteSystem {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);
    void Execute() override;
    void Fields(engine::FieldVisitor& visit) override;

    std::vector<const PlacementScriptableEntity*> _availablePlacements;

private:
    Contexts* _contexts = nullptr;
    ecs::Group<PlacementEntity>* _staffed = nullptr;
    ecs::Group<UnitEntity>* _workers = nullptr;
};

TAVERN_REGISTER_SYSTEM(TargetPlacementSetup);

}  // namespace Tutorial::Debug
