/*
 * Runs the making timers of placements. Each slot has a cooldown and a result at the same index: a
 * positive cooldown is busy, a result means finished and waiting, and neither means idle. Execute
 * takes the time step once and Advance applies it to each slot of a placement.
 */
#include "tavern/systems/making/items_making_system.hpp"

#include <cstddef>

#include "gen/contexts.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"

namespace Core::Systems::Placement {

ItemsMakingSystem::ItemsMakingSystem(Contexts& contexts, engine::Engine& engine)
    : _engine(engine), _makers(contexts.placement().GetGroup(PlacementMatcher::ItemMaking())) {}

void ItemsMakingSystem::Execute() {
    const float deltaTime = _engine.time().deltaTime();
    // Adding a missing result list changes other groups; this one is walked from a copy.
    _buffer.assign(_makers.begin(), _makers.end());
    for (PlacementEntity* placement : _buffer) {
        Advance(*placement, deltaTime);
    }
}

void ItemsMakingSystem::Advance(PlacementEntity& placement, float deltaTime) {
    std::vector<float>& cooldowns = placement.itemMaking()->Cooldowns;
    if (!placement.hasItemMakingResult()) {
        placement.AddItemMakingResult(
            std::vector<const InventoryScriptableEntity*>(cooldowns.size(), nullptr));
    }
    std::vector<const InventoryScriptableEntity*>& results = placement.itemMakingResult()->Items;
    // The cooldown list may have grown since the results were made; new slots start empty, and
    // results already waiting stay at their index.
    if (results.size() < cooldowns.size()) {
        results.resize(cooldowns.size(), nullptr);
    }
    const auto* data = placement.hasAsset() ? placement.asset()->Value : nullptr;
    for (std::size_t slot = 0; slot < cooldowns.size(); ++slot) {
        // A finished slot is held until its result is cleared. The negated comparison also skips a
        // NaN cooldown.
        if (results[slot] != nullptr || !(cooldowns[slot] > 0)) {
            continue;
        }
        // A template without making items lets the slot run out empty, back to idle.
        if (cooldowns[slot] - deltaTime <= 0 && data != nullptr && !data->MakingItems().empty()) {
            const auto& items = data->MakingItems();
            const int pick = _engine.random().Range(0, static_cast<int>(items.size()));
            results[slot] = items[static_cast<std::size_t>(pick)];
        }
        // Also runs on the finishing step, so 0.05 left with a step of 0.1 ends at about -0.05,
        // and the slot is idle once its result is taken.
        cooldowns[slot] -= deltaTime;
    }
}

}  // namespace Core::Systems::Placement
