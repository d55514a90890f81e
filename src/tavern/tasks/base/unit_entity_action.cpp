/*
 * Fills _unitEntity at initialise, so that subclasses can dereference it unchecked when they run.
 */
#include "tavern/tasks/base/unit_entity_action.hpp"

#include "tavern/tasks/base/unit_entity_lookup.hpp"

namespace Core::Tasks {

std::optional<std::string> UnitEntityAction::OnInitialise() {
    return FindUnitEntity(*this, _unitEntity);
}

}  // namespace Core::Tasks
