/*
 * Gives a unit the graph its placement's asset defines for its role, as soon as it has scene
 * object, view and placement, and again when one of these is replaced. A placement that offers no
 * graph for the role leaves the unit with its graph owner switched off.
 */
#include "tavern/units/setup_fsm_system.hpp"

#include "gen/contexts.hpp"
#include "gen/placement.hpp"
#include "model/assets/placement_scriptable_entity.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tavern/units/service_workers.hpp"

namespace Core::Systems::Unit {

SetupFSMSystem::SetupFSMSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.unit().CreateCollector(UnitMatcher::AllOf(
          {UnitMatcher::GameObject(), UnitMatcher::View(), UnitMatcher::Placement()}))),
      _contexts(contexts),
      _engine(engine) {}

bool SetupFSMSystem::Filter(UnitEntity* entity) {
    // Service workers change placements from within their own graph, as
    // SearchServicePlacementRevenue does; switching graphs here would cut that graph off.
    return entity->hasGameObject() && entity->hasView() && entity->hasPlacement() &&
           !IsLocalServiceWorker(_contexts, entity);
}

void SetupFSMSystem::Execute(std::vector<UnitEntity*>& entities) {
    for (UnitEntity* unit : entities) {
        const PlacementEntity* placement = unit->placement()->Target;
        // A missing placement or asset gives null and ends in the branch without a behaviour
        // below.
        const PlacementScriptableEntity* data =
            placement != nullptr && placement->hasAsset() ? placement->asset()->Value : nullptr;
        engine::GameObject* object = unit->gameObject()->Target;
        auto* owner = object != nullptr ? object->GetComponent<graph::FSMOwner>() : nullptr;
        if (owner == nullptr) {
            _engine.log().Warning("No FSM Owner found!");
            continue;
        }
        // Whatever is not a worker gets the guest graph.
        const bool worker = unit->hasWorker();
        const graph::StateMachineAsset* behaviour = nullptr;
        bool dontReset = false;
        if (data != nullptr) {
            behaviour = worker ? data->WorkerBehavior() : data->GuestBehavior();
            dontReset = worker ? data->WorkerBehaviorDontReset() : data->GuestBehaviorDontReset();
        }
        if (behaviour == nullptr) {
            // The graph of the previous placement would otherwise go on running at this one. For a
            // guest, SetupDefaultFSMSystem enables the owner again after it leaves.
            owner->SetEnabled(false);
            owner->ClearGraph();
            continue;
        }
        // Graphs run from an asset have no parent graph, so this never keeps a running graph;
        // the flag is honoured as far as the runtime can tell.
        if (dontReset && owner->currentGraph() != nullptr &&
            owner->parentGraph() == &behaviour->graph()) {
            continue;
        }
        owner->SwitchGraph(*behaviour);
        // The owner may still be disabled from an earlier placement without a graph.
        owner->SetEnabled(true);
    }
}

}  // namespace Core::Systems::Unit
