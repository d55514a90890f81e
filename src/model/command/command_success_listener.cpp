/*
 * Keeps a handler and runs it on success; an empty one is skipped, since calling it would throw
 * std::bad_function_call.
 */
#include "model/command/command_success_listener.hpp"

#include <utility>

CommandSuccessListener::CommandSuccessListener(CommandSuccessDelegate handler)
    : handler_(std::move(handler)) {}

void CommandSuccessListener::OnSuccess(CommandEntity* entity) {
    if (handler_) {
        handler_(entity);
    }
}
