/*
 * Supplies the read-only tests that both client checks are built from.
 */
#include "tavern/tasks/base/client_checks.hpp"

#include "gen/unit.hpp"

namespace Core::Tasks {

UnitEntity* ClientAtOwnPlacement(const UnitEntity& worker) {
    if (!worker.hasPlacement() || !worker.hasClient()) {
        return nullptr;
    }
    UnitEntity* client = worker.client()->Target;
    // A client that has moved to another placement no longer counts as this worker's client.
    if (client == nullptr || !client->hasPlacement() ||
        client->placement()->Target != worker.placement()->Target) {
        return nullptr;
    }
    return client;
}

bool AnotherServes(const ecs::OrderedSet<UnitEntity*>& workers, const UnitEntity& worker,
                   const UnitEntity& client) {
    for (const UnitEntity* other : workers) {
        // The worker itself must be skipped: it may be in the set with this very client and would
        // count as its own rival.
        if (other != &worker && other->hasClient() && other->client()->Target == &client) {
            return true;
        }
    }
    return false;
}

bool WaitsForOrder(const UnitEntity& client) {
    return !client.isOrderComplete() && client.hasOrder();
}

}  // namespace Core::Tasks
