/*
 * Combines the shared client tests for a worker at a placement, and the first one that fails ends
 * the check.
 */
#include "tavern/tasks/base/check_client.hpp"

#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "tavern/tasks/base/client_checks.hpp"

namespace Core::Tasks {

bool CheckClient::OnCheck() {
    UnitEntity* client = ClientAtOwnPlacement(*_unitEntity);
    if (client == nullptr) {
        return false;
    }
    const PlacementEntity* placement = _unitEntity->placement()->Target;
    // A placement without Workers lists nobody who could be serving the client already.
    if (placement->hasWorkers() &&
        AnotherServes(placement->workers()->Units, *_unitEntity, *client)) {
        return false;
    }
    return WaitsForOrder(*client);
}

}  // namespace Core::Tasks
