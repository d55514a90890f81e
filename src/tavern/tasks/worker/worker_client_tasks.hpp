#pragma once

#include "tavern/tasks/base/unit_entity_action.hpp"
#include "tavern/tasks/worker/contexts_task.hpp"

class Contexts;

namespace Core::Tasks {

// A guest waits for service while it has an order that is not complete.
bool WaitsForService(const UnitEntity& guest);

// Picks the first waiting guest of the worker's placement that no worker of the placement
// serves yet; retries every frame until there is one.
class WorkerSearchClient : public UnitEntityAction {
protected:
    void OnUpdate() override;
};

// A service worker picks a waiting guest at the first servable placement that no other service
// worker holds, and moves to that placement; ends in its first update, found or not.
class WorkerSearchClientAll : public ContextsTask<UnitEntityAction> {
protected:
    void OnUpdate() override;
};

// Takes the client's order into the worker's hands and marks it taken on the client; waits
// while the client has no order.
class WorkerTakeOrder : public UnitEntityAction {
protected:
    void OnExecute() override;
};

// Serves the client's order through a GiveOrder command; waits while the client has no order.
class WorkerGiveClientOrder : public ContextsTask<UnitEntityAction> {
protected:
    void OnExecute() override;
};

}  // namespace Core::Tasks
