/*
 * Asks the same questions as CheckClient, but looks for a rival among the local player's service
 * workers.
 */
#include "tavern/tasks/base/check_client_service_worker.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/tasks/base/client_checks.hpp"

namespace Core::Tasks {

bool CheckClientServiceWorker::OnCheck() {
    UnitEntity* client = ClientAtOwnPlacement(*_unitEntity);
    if (client == nullptr || !WaitsForOrder(*client)) {
        return false;
    }
    // The contexts pointer is null until Construct runs, so Construct has to come before the first
    // check.
    const PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr || !player->hasServiceWorkers()) {
        return false;
    }
    return !AnotherServes(player->serviceWorkers()->Units, *_unitEntity, *client);
}

}  // namespace Core::Tasks
