#pragma once

#include <string>

#include "platform/graph/action_task.hpp"

namespace graph {

class TaskRegistry;

/// Sends the notice `MethodName` to the components on the owner's scene object (a graph
/// telling the scene component beside it that it is done, say); ends at once, with success
/// when a component received it.
class SendMessage : public ActionTask {
public:
    std::string MethodName;

    void ReadParameters(Parameters& params) override;

protected:
    void OnExecute() override;
};

/// Registers the tasks every graph run by a scene object may use: "SendMessage".
void RegisterEngineTasks(TaskRegistry& registry);

}  // namespace graph
