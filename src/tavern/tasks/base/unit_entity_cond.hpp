#pragma once

#include <optional>
#include <string>

#include "platform/graph/condition_task.hpp"

class UnitEntity;

namespace Core::Tasks {

// Base of the condition tasks that test the unit whose scene object runs the graph. Subclasses
// with their own set-up call OnInitialise first and return its error unchanged.
class UnitEntityCond : public graph::ConditionTask {
protected:
    std::optional<std::string> OnInitialise() override;

    UnitEntity* _unitEntity = nullptr;
};

}  // namespace Core::Tasks
