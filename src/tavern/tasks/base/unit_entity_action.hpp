#pragma once

#include <optional>
#include <string>

#include "platform/graph/action_task.hpp"

class UnitEntity;

namespace Core::Tasks {

// Base of the action tasks that act on the unit whose scene object runs the graph. Subclasses
// with their own set-up call OnInitialise first and return its error unchanged.
class UnitEntityAction : public graph::ActionTask {
protected:
    std::optional<std::string> OnInitialise() override;

    UnitEntity* _unitEntity = nullptr;
};

}  // namespace Core::Tasks
