#pragma once

#include <vector>

#include "frame/system_registry.hpp"
#include "gen/contexts.hpp"
#include "gen/unit.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/group.hpp"
#include "platform/ecs/system.hpp"

namespace View::Systems {

// Ends the walks that arrived this frame: the path, its start time, the arrival mark and the
// request go, which is the waiting task's sign that the movement is over.
class CleanupMovementPathSystem : public ecs::ICleanupSystem {
public:
    using Inject = di::Deps<Contexts>;
    explicit CleanupMovementPathSystem(Contexts& contexts);

    void Cleanup() override;

private:
    ecs::Group<UnitEntity>& _group;
    std::vector<UnitEntity*> _arrived;
};

TAVERN_REGISTER_SYSTEM(CleanupMovementPathSystem);

}  // namespace View::Systems
