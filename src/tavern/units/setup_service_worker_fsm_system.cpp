#include "tavern/units/setup_service_worker_fsm_system.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/field_visitor.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/state_machine_asset.hpp"
#include "tavern/units/service_workers.hpp"

namespace Core::Systems::Player {

void SetupServiceWorkerFSMSystem::Construct(Contexts& contexts) {
    _contexts = &contexts;
    InitContext(contexts.unit());
}

void SetupServiceWorkerFSMSystem::Fields(engine::FieldVisitor& visit) {
    visit("_fsm", _fsm);
}

std::unique_ptr<ecs::ICollector> SetupServiceWorkerFSMSystem::GetTrigger(
    ecs::Context<UnitEntity>& context) {
    return context.CreateCollector(UnitMatcher::AllOf(
        {UnitMatcher::GameObject(), UnitMatcher::View(), UnitMatcher::Worker()}));
}

bool SetupServiceWorkerFSMSystem::Filter(UnitEntity* entity) {
    return entity->hasGameObject() && entity->hasView() && entity->hasWorker();
}

void SetupServiceWorkerFSMSystem::Execute(std::vector<UnitEntity*>& entities) {
    // The batch holds each collected unit once.
    for (UnitEntity* unit : entities) {
        if (!Unit::IsLocalServiceWorker(*_contexts, unit)) {
            continue;
        }
        engine::GameObject* object = unit->gameObject()->Target;
        auto* owner = object != nullptr ? object->GetComponent<graph::FSMOwner>() : nullptr;
        if (owner == nullptr) {
            continue;
        }
        if (_fsm == nullptr) {
            owner->SetEnabled(false);
            owner->ClearGraph();
            continue;
        }
        // Graphs run from an asset have no parent graph, so every collection restarts the
        // service graph; the check is kept as far as the runtime can tell.
        if (owner->currentGraph() != nullptr && owner->parentGraph() == &_fsm->graph()) {
            continue;
        }
        owner->SwitchGraph(*_fsm);
        owner->SetEnabled(true);
    }
}

}  // namespace Core::Systems::Player
