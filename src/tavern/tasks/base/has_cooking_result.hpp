#pragma once

#include "tavern/tasks/base/unit_entity_cond.hpp"

namespace Core::Tasks {

// A made item waits in the making slot of the unit's seat at its placement; false for a unit
// without placement or seat, or a seat the result list does not reach.
class HasCookingResult : public UnitEntityCond {
protected:
    bool OnCheck() override;
};

}  // namespace Core::Tasks
