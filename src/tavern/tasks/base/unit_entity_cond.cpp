/*
 * Fills _unitEntity at initialise, so that a subclass's OnCheck can dereference it unchecked.
 */
#include "tavern/tasks/base/unit_entity_cond.hpp"

#include "tavern/tasks/base/unit_entity_lookup.hpp"

namespace Core::Tasks {

std::optional<std::string> UnitEntityCond::OnInitialise() {
    return FindUnitEntity(*this, _unitEntity);
}

}  // namespace Core::Tasks
