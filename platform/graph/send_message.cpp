/*
 * Passes the configured MethodName to the agent's scene object and hands the result straight to
 * EndAction, so the action finishes within OnExecute and never waits for a later tick.
 */
#include "platform/graph/send_message.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/graph/fsm_owner.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/graph/task_registry.hpp"

namespace graph {

void SendMessage::ReadParameters(Parameters& params) {
    params.Read("MethodName", MethodName);
}

void SendMessage::OnExecute() {
    EndAction(AgentObject(*this).SendMessage(MethodName));
}

void RegisterEngineTasks(TaskRegistry& registry) {
    registry.Register<SendMessage>("SendMessage");
}

}  // namespace graph
