/*
 * Moves a character to the workers of a placement. Check makes sure that the placement is live and
 * the index usable, which Carry takes for granted when it dereferences the one and indexes with
 * the other. Carry clears the unit's old placement and service post, adds it to the new placement
 * and refreshes Worker last.
 */
#include "tavern/systems/workers/attach_worker_system.hpp"

#include <cstddef>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/systems/workers/card_character.hpp"

namespace Core::Systems::Command {

AttachWorkerSystem::AttachWorkerSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::AttachWorker(), true) {}

bool AttachWorkerSystem::Check(CommandEntity& command) {
    const auto& attach = *command.attachWorker();
    const PlacementEntity* placement = attach.Placement;
    // The null tests come first because the later ones read through the pointer.
    if (attach.UnitItem == nullptr || placement == nullptr || !placement->isEnabled() ||
        !placement->hasWorkers()) {
        return false;
    }
    const auto& workers = *placement->workers();
    // A negative index asks for a free slot; any other must name an occupied one.
    return (attach.Index >= 0 || workers.IsAvailable()) &&
           attach.Index < static_cast<int>(workers.Units.size());
}

bool AttachWorkerSystem::Carry(CommandEntity& command) {
    const auto& attach = *command.attachWorker();
    PlacementEntity& placement = *attach.Placement;
    PlayerEntity& player = ActingPlayer(command);
    InventoryEntity* card = CardCharacter::FindCard(_contexts, player, *attach.UnitItem);
    if (card == nullptr) {
        return false;
    }
    UnitEntity& unit = CardCharacter::FindOrMake(_contexts, *card);
    if (placement.workers()->Units.contains(&unit)) {
        return false;
    }
    if (unit.hasPlacement() && unit.placement()->Target != nullptr) {
        unit.placement()->Target->RemoveWorker(&unit);
    }

    // The unit is not among these slots, since a worker already listed here returned above. With
    // workers A and B in that order, Index 1 replaces B.
    const std::vector<UnitEntity*> slots = placement.workers()->AsList();
    if (attach.Index >= 0) {
        UnitEntity& replaced = *slots[static_cast<std::size_t>(attach.Index)];
        if (replaced.hasPlacement()) {
            placement.RemoveWorker(&replaced);
        }
    }
    // A character holds one post at a time: a service worker that goes to a placement gives up its
    // service slot, and the player's capacity stays the same.
    if (player.hasServiceWorkers() && player.serviceWorkers()->Units.contains(&unit)) {
        auto units = player.serviceWorkers()->Units;
        units.erase(&unit);
        player.ReplaceServiceWorkers(std::move(units), player.serviceWorkers()->Capacity);
    }
    // Drops what may be left of the old post, so that AddUnit starts from a unit without a
    // Placement.
    if (unit.hasPlacement()) {
        unit.RemovePlacement();
    }
    placement.AddUnit(&unit);
    // Has to follow AddUnit, or watchers of Worker would look at the unit before it has its new
    // post.
    CardCharacter::ReplaceWorkerWithItself(unit);
    return true;
}

}  // namespace Core::Systems::Command
