/*
 * Takes a worker off a placement and keeps the unit. Check must have passed before Carry runs,
 * since Carry reads the target and the slot without testing them again. The unlinking itself is
 * left to the placement's RemoveWorker.
 */
#include "tavern/systems/workers/detach_worker_system.hpp"

#include <cstddef>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "tavern/systems/workers/card_character.hpp"

namespace Core::Systems::Command {

DetachWorkerSystem::DetachWorkerSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::DetachWorker(), true) {}

bool DetachWorkerSystem::Check(CommandEntity& command) {
    const auto& detach = *command.detachWorker();
    const PlacementEntity* placement = detach.Target;
    // The order matters: each test makes the next one's read valid, down to the size of Workers.
    return placement != nullptr && placement->isEnabled() && placement->hasWorkers() &&
           detach.Index >= 0 && detach.Index < static_cast<int>(placement->workers()->Units.size());
}

bool DetachWorkerSystem::Carry(CommandEntity& command) {
    const auto& detach = *command.detachWorker();
    PlacementEntity& placement = *detach.Target;
    UnitEntity& unit = *placement.workers()->AsList()[static_cast<std::size_t>(detach.Index)];
    placement.RemoveWorker(&unit);
    // Follows the removal, so that watchers of Worker see the unit after it has left.
    CardCharacter::ReplaceWorkerWithItself(unit);
    return true;
}

}  // namespace Core::Systems::Command
