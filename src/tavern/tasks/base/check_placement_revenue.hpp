#pragma once

#include "tavern/tasks/base/unit_entity_cond.hpp"

namespace Core::Tasks {

// The unit's placement holds revenue to collect.
class CheckPlacementRevenue : public UnitEntityCond {
protected:
    bool OnCheck() override;
};

}  // namespace Core::Tasks
