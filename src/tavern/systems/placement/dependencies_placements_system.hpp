#pragma once

#include <vector>

#include "frame/scriptable_reactive_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "platform/di/deps.hpp"

class PlacementPoint;
class PlacementScriptableEntity;

namespace Core::Systems::Placement {

// The placements that other placements bring with them, and the building sites they unlock;
// a configuration asset. When a placement of a template appears (built, made here or
// loaded), every dependent placement listed for that template is made on its free point, and
// every site listed for the placement's point loses its lock. A dependent placement triggers
// its own dependents in the next frame, so chains unfold one link per frame.
class DependenciesPlacementsSystem : public ScriptableReactiveSystem<PlacementEntity> {
public:
    // A placement of `Entity` stands on `Point` wherever a placement of `Depends` appears.
    struct DependencyItem {
        const PlacementScriptableEntity* Depends = nullptr;
        const PlacementPoint* Point = nullptr;
        const PlacementScriptableEntity* Entity = nullptr;

        void Fields(engine::FieldVisitor& visit);
    };

    // The site of `Target` unlocks once a placement stands on `Depends`.
    struct DependencyPoints {
        const PlacementPoint* Depends = nullptr;
        const PlacementPoint* Target = nullptr;

        void Fields(engine::FieldVisitor& visit);
    };

    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Fields(engine::FieldVisitor& visit) override;

    std::vector<DependencyItem> _items;
    std::vector<DependencyPoints> _depsPoints;

protected:
    std::unique_ptr<ecs::ICollector> GetTrigger(ecs::Context<PlacementEntity>& context) override;
    bool Filter(PlacementEntity* entity) override;
    void Execute(std::vector<PlacementEntity*>& entities) override;

private:
    void MakeDependents(const PlacementScriptableEntity& data);
    void UnlockPoints(const PlacementPoint& point);

    Contexts* _contexts = nullptr;
};

TAVERN_REGISTER_SYSTEM(DependenciesPlacementsSystem);

}  // namespace Core::Systems::Placement
