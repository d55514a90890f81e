#pragma once

#include "tavern/tasks/base/unit_entity_cond.hpp"

namespace Core::Tasks {

// A worker's client still needs it: the client sits at the worker's placement, no other worker
// of that placement serves it, and its order is placed and not yet complete.
class CheckClient : public UnitEntityCond {
protected:
    bool OnCheck() override;
};

}  // namespace Core::Tasks
