/*
 * Covers a worker's making cycle at its placement: starting an item, taking the finished one and
 * walking to a storage that accepts it. The unit's placementIndex selects the slot in both the
 * cooldown and the result list, so the unit needs a placement and an index before any of these
 * tasks runs. Starting and taking are only requested through commands; the lists are not changed
 * here.
 */
#include "tavern/tasks/worker/worker_cooking_tasks.hpp"

#include <algorithm>
#include <cstddef>

#include "gen/command.hpp"
#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "gen/unit.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "tavern/tasks/movement/placement_destination.hpp"
#include "tavern/tasks/worker/local_command.hpp"

namespace Core::Tasks {

namespace {

// The item made at the worker's slot, or nullptr.
const InventoryScriptableEntity* SlotResult(const PlacementEntity& placement, int slot) {
    if (!placement.hasItemMakingResult() || slot < 0) {
        return nullptr;
    }
    const auto& items = placement.itemMakingResult()->Items;
    // The list may be shorter than the slot number: with 2 items, slot 2 gives nullptr.
    return static_cast<std::size_t>(slot) < items.size() ? items[static_cast<std::size_t>(slot)]
                                                         : nullptr;
}

}  // namespace

void WorkerCooking::OnExecute() {
    PlacementEntity* placement = _unitEntity->placement()->Target;
    const int slot = _unitEntity->placementIndex()->Value;
    // With cooldowns of 0 and 2.5, slot 0 is idle, slot 1 is still busy and slot 2 lies past the
    // end.
    const auto& cooldowns = placement->itemMaking()->Cooldowns;
    // A slot the making list does not reach is never idle.
    const bool idle = slot >= 0 && static_cast<std::size_t>(slot) < cooldowns.size() &&
                      !(cooldowns[static_cast<std::size_t>(slot)] > 0.0F);
    // An elapsed cooldown is not enough: a finished item still lying in the slot also holds back a
    // new start.
    if (idle && SlotResult(*placement, slot) == nullptr) {
        if (CommandEntity* command = NewLocalCommand(*_contexts)) {
            command->AddStartMakingItem(placement, slot);
        }
    }
    EndAction(true);
}

void WorkerTakeCookingResult::OnExecute() {
    if (CommandEntity* command = NewLocalCommand(*_contexts)) {
        command->AddTakeMakingResult(_unitEntity->placement()->Target,
                                     _unitEntity->placementIndex()->Value);
    }
    EndAction(true);
}

void WorkerMoveToStorage::OnExecute() {
    // The item is read from the slot, not from the worker, so it must still be there when this
    // task runs.
    const InventoryScriptableEntity* made =
        SlotResult(*_unitEntity->placement()->Target, _unitEntity->placementIndex()->Value);
    if (made != nullptr) {
        static const ecs::Matcher storages =
            PlacementMatcher::AllOf({PlacementMatcher::ItemsStorage()});
        // The first accepting storage in the group's order wins, not the nearest one.
        for (const PlacementEntity* storage : _contexts->placement().GetGroup(storages)) {
            if (!storage->hasAsset() || storage->asset()->Value == nullptr) {
                continue;
            }
            const auto& accepted = storage->asset()->Value->AvailableStorageItems();
            if (std::find(accepted.begin(), accepted.end(), made) != accepted.end()) {
                MoveTo(WorkerDestination(*storage));
                // Returning here keeps the EndAction below from ending the walk just begun.
                return;
            }
        }
    }
    EndAction(true);
}

}  // namespace Core::Tasks
