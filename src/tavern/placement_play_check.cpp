/*
 * Walks every placement definition in the asset database and throws at the first that breaks a
 * rule, so one run reports one problem. The flags on the definition are tested directly, while the
 * cooking rule looks through the workers' graph for a task by its class name.
 */
#include "tavern/placement_play_check.hpp"

#include <string>

#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/asset_database.hpp"
#include "platform/engine/asset_error.hpp"
#include "platform/graph/state_machine_asset.hpp"

namespace Core {

namespace {

// A missing graph runs no task. A caller that gets true can therefore dereference the graph, as
// the cooking message below does for its id.
bool RunsTask(const graph::StateMachineAsset* behaviour, const std::string& task) {
    if (behaviour == nullptr) {
        return false;
    }
    bool runs = false;
    for (const graph::State& state : behaviour->graph().states()) {
        // The name must match the node's class name exactly, so renaming the task class means
        // changing the string passed in. The result accumulates over all states.
        state.ForEachTask([&](const graph::TaskNode& node) { runs |= node.className == task; });
    }
    return runs;
}

}  // namespace

void CheckPlacementsForPlay(const engine::AssetDatabase& assets) {
    for (const PlacementScriptableEntity* placement : assets.FindAll<PlacementScriptableEntity>()) {
        const std::string file(assets.FileOf(*placement));
        const std::string asset = "PlacementScriptableEntity \"" + placement->id() + "\": ";
        if ((placement->HasGuests || placement->HasWorkers) && !placement->HasGameObject) {
            throw engine::AssetError(
                file, "fields.HasGameObject",
                asset +
                    "seats or workers need HasGameObject: guests and workers walk to the "
                    "placement's scene object");
        }
        if (!placement->HasItemMaking && RunsTask(placement->WorkerBehavior(), "WorkerCooking")) {
            throw engine::AssetError(file, "fields.HasItemMaking",
                                     asset + "its workers' graph \"" +
                                         placement->WorkerBehavior()->id() +
                                         "\" cooks (WorkerCooking), which needs HasItemMaking");
        }
    }
}

}  // namespace Core
