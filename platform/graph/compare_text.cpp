/*
 * A condition that compares a bindable text with a fixed one by exact equality, and its
 * registration under the class name graphs use.
 */
#include "platform/graph/compare_text.hpp"

#include "platform/graph/parameters.hpp"
#include "platform/graph/task_registry.hpp"

namespace graph {

void CompareText::ReadParameters(Parameters& params) {
    params.Read("Variable", Variable);
    params.Read("Value", Value);
}

bool CompareText::OnCheck() {
    return Variable.Value() == Value;
}

void RegisterBuiltinTasks(TaskRegistry& registry) {
    registry.Register<CompareText>("CompareText");
}

}  // namespace graph
