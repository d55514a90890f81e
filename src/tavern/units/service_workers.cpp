/*
 * Looks the unit up among the service workers of the local player only; those of another player do
 * not count.
 */
#include "tavern/units/service_workers.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"

namespace Core::Systems::Unit {

bool IsLocalServiceWorker(Contexts& contexts, UnitEntity* unit) {
    PlayerEntity* player = contexts.player().localEntity();
    return player != nullptr && player->hasServiceWorkers() &&
           player->serviceWorkers()->Units.contains(unit);
}

}  // namespace Core::Systems::Unit
