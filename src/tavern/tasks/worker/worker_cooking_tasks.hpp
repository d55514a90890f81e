#pragma once

#include "tavern/tasks/base/unit_movement_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;

namespace Core::Tasks {

// Starts making an item at the worker's slot (a StartMakingItem command) when the slot is idle
// and holds no result.
class WorkerCooking : public ContextsTask<UnitEntityAction> {
protected:
    void OnExecute() override;
};

// Collects the made item of the worker's slot into a storage (a TakeMakingResult command).
class WorkerTakeCookingResult : public ContextsTask<UnitEntityAction> {
protected:
    void OnExecute() override;
};

// Walks to the first storage that accepts the item made at the worker's slot; ends at once
// when there is no made item or no such storage.
class WorkerMoveToStorage : public ContextsTask<UnitMovementAction> {
protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
