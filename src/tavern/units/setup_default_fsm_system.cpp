/*
 * Puts guests that have a scene object and view but no placement on the configured default graph.
 * It is the counterpart of SetupFSMSystem, which takes the units that do have a placement.
 */
#include "tavern/units/setup_default_fsm_system.hpp"

#include "gen/contexts.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tavern/core_config.hpp"

namespace Core::Systems::Unit {

SetupDefaultFSMSystem::SetupDefaultFSMSystem(Contexts& contexts,
                                             const Scriptables::CoreConfig& coreConfig)
    : ReactiveSystem(contexts.unit().CreateCollector(
          UnitMatcher::AllOf({UnitMatcher::GameObject(), UnitMatcher::View()})
              .NoneOf({UnitMatcher::Placement()}))),
      _coreConfig(coreConfig) {}

bool SetupDefaultFSMSystem::Filter(UnitEntity* entity) {
    // The collector does not ask for Guest, so workers without a placement are collected too and
    // dropped here.
    return entity->isGuest() && entity->hasGameObject() && entity->hasView() &&
           !entity->hasPlacement();
}

void SetupDefaultFSMSystem::Execute(std::vector<UnitEntity*>& entities) {
    const graph::StateMachineAsset* behaviour = _coreConfig.DefaultGuestGraph();
    for (UnitEntity* unit : entities) {
        engine::GameObject* object = unit->gameObject()->Target;
        auto* owner = object != nullptr ? object->GetComponent<graph::FSMOwner>() : nullptr;
        if (owner == nullptr) {
            continue;
        }
        // SetupFSMSystem disables the owner at a placement without a graph, so it has to be
        // enabled again here.
        owner->SetEnabled(true);
        if (behaviour != nullptr) {
            owner->SwitchGraph(*behaviour);
        } else {
            // With no default configured, the graph of the placement just left must not stay on
            // the guest.
            owner->ClearGraph();
        }
    }
}

}  // namespace Core::Systems::Unit
