/*
 * Starts the countdown of one making slot by writing the placement's duration into its cooldown
 * entry. Check proves the target, both components and the index, and Carry then uses them without
 * testing again, so a condition dropped from Check must be added to Carry.
 */
#include "tavern/systems/making/start_making_item_system.hpp"

#include <cstddef>
#include <vector>

#include "gen/contexts.hpp"
#include "gen/placement.hpp"

namespace Core::Systems::Command {

StartMakingItemSystem::StartMakingItemSystem(Contexts& contexts)
    : CommandSystem(contexts, CommandMatcher::StartMakingItem(), false) {}

bool StartMakingItemSystem::Check(CommandEntity& command) {
    const auto& start = *command.startMakingItem();
    const PlacementEntity* placement = start.Target;
    if (placement == nullptr || !placement->isEnabled() || !placement->hasItemMaking() ||
        !placement->hasItemMakingResult() || start.Index < 0) {
        return false;
    }
    // Cast only after the negative test above, since a negative index would turn into a very large
    // one.
    const auto slot = static_cast<std::size_t>(start.Index);
    const auto& cooldowns = placement->itemMaking()->Cooldowns;
    const auto& results = placement->itemMakingResult()->Items;
    // A cooldown that ended at or slightly below zero counts as idle.
    return slot < cooldowns.size() && slot < results.size() && !(cooldowns[slot] > 0) &&
           results[slot] == nullptr;
}

bool StartMakingItemSystem::Carry(CommandEntity& command) {
    const auto& start = *command.startMakingItem();
    PlacementEntity& placement = *start.Target;
    std::vector<float> cooldowns = placement.itemMaking()->Cooldowns;
    const float duration = placement.itemMaking()->Duration;
    cooldowns[static_cast<std::size_t>(start.Index)] = duration;
    placement.ReplaceItemMaking(std::move(cooldowns), duration);
    return true;
}

}  // namespace Core::Systems::Command
