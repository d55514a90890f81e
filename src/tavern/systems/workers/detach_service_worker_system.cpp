/*
 * Takes a unit out of the player's service workers without destroying it. Check bounds the index
 * and Carry then uses it untested. Carry strips the unit's seat, set membership and placement
 * before it refreshes Worker, so that watchers find a unit without a post.
 */
#include "tavern/systems/workers/detach_service_worker_system.hpp"

#include <cstddef>

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/systems/workers/card_character.hpp"

namespace Core::Systems::Command {

DetachServiceWorkerSystem::DetachServiceWorkerSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::DetachServiceWorker(), true) {}

bool DetachServiceWorkerSystem::Check(CommandEntity& command) {
    const int index = command.detachServiceWorker()->Index;
    const PlayerEntity& player = ActingPlayer(command);
    // Unlike in the attach command, a negative index is refused. With 2 service workers, 0 and 1
    // pass and 2 fails.
    return player.hasServiceWorkers() && index >= 0 &&
           index < static_cast<int>(player.serviceWorkers()->Units.size());
}

bool DetachServiceWorkerSystem::Carry(CommandEntity& command) {
    PlayerEntity& player = ActingPlayer(command);
    const auto index = static_cast<std::size_t>(command.detachServiceWorker()->Index);
    // The unit is looked up before the set is edited, while Index still matches what Check
    // counted.
    UnitEntity& unit = *player.serviceWorkers()->AsList()[index];
    if (unit.hasPlacementIndex()) {
        unit.RemovePlacementIndex();
    }
    auto units = player.serviceWorkers()->Units;
    units.erase(&unit);
    player.ReplaceServiceWorkers(std::move(units), player.serviceWorkers()->Capacity);
    if (unit.hasPlacement()) {
        unit.RemovePlacement();
    }
    CardCharacter::ReplaceWorkerWithItself(unit);
    return true;
}

}  // namespace Core::Systems::Command
