/*
 * Resolves the component name to a slot number before the condition runs, so that each check is a
 * single HasComponent call with no string lookup.
 */
#include "tavern/tasks/base/unit_has_component.hpp"

#include "gen/unit.hpp"
#include "platform/graph/parameters.hpp"
#include "tavern/tasks/base/unit_entity_lookup.hpp"

namespace Core::Tasks {

void UnitHasComponent::ReadParameters(graph::Parameters& params) {
    params.Read("ComponentName", ComponentName);
    // A wrong name raises here while the graph loads, before a unit is involved.
    RefuseUnknownComponent(FindUnitComponent(ComponentName, _component));
}

std::optional<std::string> UnitHasComponent::OnInitialise() {
    if (auto error = UnitEntityCond::OnInitialise()) {
        return error;
    }
    // Looked up again from the public ComponentName, so the slot is also right for a task whose
    // name was set without ReadParameters.
    return FindUnitComponent(ComponentName, _component);
}

bool UnitHasComponent::OnCheck() {
    return _unitEntity->HasComponent(_component);
}

}  // namespace Core::Tasks
