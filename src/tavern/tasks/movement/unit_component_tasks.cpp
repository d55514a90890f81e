#include "tavern/tasks/movement/unit_component_tasks.hpp"

#include "gen/unit.hpp"
#include "platform/graph/parameters.hpp"
#include "tavern/tasks/base/unit_entity_lookup.hpp"

namespace Core::Tasks {

namespace {

// Puts a flag on through its own setter, which hands out the flag's shared record when the
// slot's pool is empty. False for a slot that is no flag of the Unit context.
bool SetFlag(UnitEntity& unit, int index) {
    using L = UnitComponentsLookup;
    if (index == L::Destroyed) {
        unit.isDestroyed(true);
    } else if (index == L::Boss) {
        unit.isBoss(true);
    } else if (index == L::Guest) {
        unit.isGuest(true);
    } else if (index == L::NoOrder) {
        unit.isNoOrder(true);
    } else if (index == L::OrderComplete) {
        unit.isOrderComplete(true);
    } else if (index == L::OrderTaked) {
        unit.isOrderTaked(true);
    } else if (index == L::ProcessPay) {
        unit.isProcessPay(true);
    } else if (index == L::Defence) {
        unit.isDefence(true);
    } else if (index == L::Died) {
        unit.isDied(true);
    } else if (index == L::Enemy) {
        unit.isEnemy(true);
    } else if (index == L::InitCombat) {
        unit.isInitCombat(true);
    } else if (index == L::Step) {
        unit.isStep(true);
    } else if (index == L::MovementComplete) {
        unit.isMovementComplete(true);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void UnitComponentByNameAction::ReadParameters(graph::Parameters& params) {
    params.Read("ComponentName", ComponentName);
    RefuseUnknownComponent(FindUnitComponent(ComponentName, _component));
}

std::optional<std::string> UnitComponentByNameAction::OnInitialise() {
    if (auto error = UnitEntityAction::OnInitialise()) {
        return error;
    }
    // A misspelt name would otherwise leave the graph waiting on an action that never acts.
    return FindUnitComponent(ComponentName, _component);
}

void SetUnitFlagComponentAction::ReadParameters(graph::Parameters& params) {
    UnitComponentByNameAction::ReadParameters(params);
    params.Read("FailureWhenFlagExists", FailureWhenFlagExists);
}

std::string SetUnitFlagComponentAction::Summary() const {
    return "Set unit " + ComponentName + " flag";
}

void SetUnitFlagComponentAction::OnExecute() {
    if (_component < 0) {
        return;
    }
    if (_unitEntity->HasComponent(_component)) {
        if (FailureWhenFlagExists) {
            EndAction(false);
        }
        return;
    }
    if (SetFlag(*_unitEntity, _component)) {
        EndAction(true);
        return;
    }
    // A component with fields: a spare record of its slot, with whatever it held before.
    auto& pool = _unitEntity->GetComponentPool(_component);
    if (!pool.empty()) {
        ecs::IComponent* record = pool.back();
        pool.pop_back();
        _unitEntity->ReplaceComponent(_component, record);
        EndAction(true);
    }
}

std::string RemoveUnitComponentAction::Summary() const {
    return "Remove unit " + ComponentName + " component";
}

void RemoveUnitComponentAction::OnExecute() {
    if (_component >= 0 && _unitEntity->HasComponent(_component)) {
        _unitEntity->RemoveComponent(_component);
    }
    EndAction(true);
}

}  // namespace Core::Tasks
