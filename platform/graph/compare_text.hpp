#pragma once

#include <string>

#include "platform/graph/bindable.hpp"
#include "platform/graph/condition_task.hpp"

namespace graph {

class TaskRegistry;

/// Holds when a text graph value equals `Value` (a state picking its way from a text the
/// host set, say).
class CompareText : public ConditionTask {
public:
    Bindable<std::string> Variable;
    std::string Value;

    void ReadParameters(Parameters& params) override;

protected:
    bool OnCheck() override;
};

/// Registers the tasks every graph may use whatever the host: "CompareText".
void RegisterBuiltinTasks(TaskRegistry& registry);

}  // namespace graph
