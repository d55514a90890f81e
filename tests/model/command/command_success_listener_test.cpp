/*
 * Checks that a CommandSuccessListener hands the command it receives to the handler it was built
 * with, and that an empty handler is accepted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gen/command.hpp"
#include "model/command/command_success_listener.hpp"

namespace {

TEST(CommandSuccessListenerTest, CallsItsHandlerWithTheCommand) {
    CommandContext context;
    CommandEntity* command = context.CreateEntity();
    std::vector<CommandEntity*> calls;
    CommandSuccessListener listener([&calls](CommandEntity* entity) { calls.push_back(entity); });
    command->AddSuccessListener(&listener);

    // Walking the command's own list, instead of calling the listener directly, also proves that
    // AddSuccessListener put it there.
    for (ISuccessListener* registered : command->successListener()->value) {
        registered->OnSuccess(command);
    }
    EXPECT_EQ(calls, std::vector<CommandEntity*>{command});
}

TEST(CommandSuccessListenerTest, WithoutHandlerDoesNothing) {
    CommandContext context;
    CommandSuccessListener listener{CommandSuccessDelegate{}};
    EXPECT_NO_THROW(listener.OnSuccess(context.CreateEntity()));
}

}  // namespace
