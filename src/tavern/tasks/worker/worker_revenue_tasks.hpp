#pragma once

#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;

namespace Core::Tasks {

// Requests the worker's reward for finished work: its grade (rank × level × rarity level).
class WorkerProcessReward : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Requests the revenue of the worker's placement for the worker's owner.
class WorkerTakeRevenue : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Moves a service worker whose placement has no revenue to the first servable placement with
// revenue that no other service worker holds; ends in its first update.
class SearchServicePlacementRevenue : public ContextsTask<UnitEntityAction> {
protected:
    void OnUpdate() override;
};

}  // namespace Core::Tasks
