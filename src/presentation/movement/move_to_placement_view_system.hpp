#pragma once

#include <vector>

#include "frame/mono_system.hpp"
#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "presentation/movement/movement_path_math.hpp"

namespace View::Systems {

// Walks every unit that has a path: places its scene object at the share of the path that the
// time since the walk's start allows at the unit's speed, turned along the segment it is on,
// and marks the unit's arrival with MovementComplete. A path of fewer than two corners, or of
// no length, arrives at once on its last corner.
class MoveToPlacementViewSystem : public Core::MonoSystem, public ecs::IExecuteSystem {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts);

    void Execute() override;

private:
    // The kept facing of `unit`, the `walker`-th walker of this frame to face a path, moved to
    // that place in the list.
    PathFacing& FacingOf(const UnitEntity* unit, std::size_t walker);

    ecs::Group<UnitEntity>* _group = nullptr;
    // The walkers of this frame; arrivals leave the group while the walk goes on.
    std::vector<UnitEntity*> _walking;
    // Each walker's facing as of the last frame, in the order they walked then (the group's
    // order seldom changes): a walker found at its old place reuses it in place. A facing
    // follows from its segment's corners alone, so one kept for another walker is never
    // wrong, only of no use.
    struct Facing {
        const UnitEntity* unit = nullptr;
        PathFacing facing;
    };
    std::vector<Facing> _facings;
};

TAVERN_REGISTER_SYSTEM(MoveToPlacementViewSystem);

}  // namespace View::Systems
