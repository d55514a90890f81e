/*
 * Pads two parallel lists, the cooldowns and the finished results, so that one index names the
 * same making slot in both. Each list is copied, grown if too short and handed back whole.
 */
#include "tavern/systems/making/replace_making_capacity_system.hpp"

#include <algorithm>
#include <cstddef>

#include "gen/contexts.hpp"

namespace Core::Systems::Placement {

ReplaceMakingCapacitySystem::ReplaceMakingCapacitySystem(Contexts& contexts)
    : ReactiveSystem(contexts.placement().CreateCollector(PlacementMatcher::Workers())) {}

bool ReplaceMakingCapacitySystem::Filter(PlacementEntity* entity) {
    return entity->hasWorkers() && entity->hasItemMaking();
}

void ReplaceMakingCapacitySystem::Execute(std::vector<PlacementEntity*>& entities) {
    for (PlacementEntity* placement : entities) {
        // A negative capacity counts as zero; cast directly to size_t it would become a huge slot
        // count.
        const auto slots = static_cast<std::size_t>(std::max(0, placement->workers()->Capacity));
        std::vector<float> cooldowns = placement->itemMaking()->Cooldowns;
        // With capacity 3, a list of {4.5} becomes {4.5, 0, 0}: running slots keep their time and
        // new ones start idle.
        if (cooldowns.size() < slots) {
            cooldowns.resize(slots, 0.0F);
        }
        if (!placement->hasItemMakingResult()) {
            placement->AddItemMakingResult({});
        }
        std::vector<const InventoryScriptableEntity*> results =
            placement->itemMakingResult()->Items;
        if (results.size() < slots) {
            results.resize(slots, nullptr);
        }
        placement->ReplaceItemMaking(std::move(cooldowns), placement->itemMaking()->Duration);
        placement->ReplaceItemMakingResult(std::move(results));
    }
}

}  // namespace Core::Systems::Placement
