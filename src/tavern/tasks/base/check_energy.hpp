#pragma once

#include "tavern/tasks/base/unit_entity_cond.hpp"

namespace Core::Tasks {

// The unit has energy left (more than 0).
class CheckEnergy : public UnitEntityCond {
protected:
    bool OnCheck() override;
};

}  // namespace Core::Tasks
