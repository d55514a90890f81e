/*
 * Moves a character into the player's set of service workers. Check turns down a command without a
 * usable slot, and Carry depends on that when it dereferences the item and indexes the slots.
 * Carry gets the character from CardCharacter, frees its old post and any replaced slot, writes
 * the set back and refreshes Worker last.
 */
#include "tavern/systems/workers/attach_service_worker_system.hpp"

#include <cstddef>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/player.hpp"
#include "gen/unit.hpp"
#include "tavern/systems/workers/card_character.hpp"

namespace Core::Systems::Command {

AttachServiceWorkerSystem::AttachServiceWorkerSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::AttachServiceWorker(), true) {}

bool AttachServiceWorkerSystem::Check(CommandEntity& command) {
    const auto& attach = *command.attachServiceWorker();
    const PlayerEntity& player = ActingPlayer(command);
    if (attach.UnitItem == nullptr || !player.hasServiceWorkers()) {
        return false;
    }
    const auto& workers = *player.serviceWorkers();
    // The size is cast to int so that -1 stays below it; against an unsigned size it would turn
    // into a huge number and fail. With 2 units serving, 0 and 1 pass and 2 fails.
    return (attach.Index >= 0 || workers.IsAvailable()) &&
           attach.Index < static_cast<int>(workers.Units.size());
}

bool AttachServiceWorkerSystem::Carry(CommandEntity& command) {
    const auto& attach = *command.attachServiceWorker();
    PlayerEntity& player = ActingPlayer(command);
    InventoryEntity* card = CardCharacter::FindCard(_contexts, player, *attach.UnitItem);
    if (card == nullptr) {
        return false;
    }
    UnitEntity& unit = CardCharacter::FindOrMake(_contexts, *card);
    // Tested before a post is given up, so a character that already serves keeps its place.
    if (player.serviceWorkers()->Units.contains(&unit)) {
        return false;
    }
    if (unit.hasPlacement() && unit.placement()->Target != nullptr) {
        unit.placement()->Target->RemoveWorker(&unit);
    }

    // This is a copy: the slot is freed and filled in it, and the player's component changes once,
    // in ReplaceServiceWorkers.
    auto units = player.serviceWorkers()->Units;
    const std::int32_t capacity = player.serviceWorkers()->Capacity;
    if (attach.Index >= 0) {
        const std::vector<UnitEntity*> slots = player.serviceWorkers()->AsList();
        UnitEntity& replaced = *slots[static_cast<std::size_t>(attach.Index)];
        units.erase(&replaced);
        if (replaced.hasPlacement()) {
            replaced.RemovePlacement();
        }
        // Comes after the Placement is gone, so that watchers of Worker find the replaced unit
        // without a post.
        CardCharacter::ReplaceWorkerWithItself(replaced);
    }
    units.insert(&unit);
    player.ReplaceServiceWorkers(std::move(units), capacity);
    if (unit.hasPlacement()) {
        unit.RemovePlacement();
    }
    CardCharacter::ReplaceWorkerWithItself(unit);
    return true;
}

}  // namespace Core::Systems::Command
