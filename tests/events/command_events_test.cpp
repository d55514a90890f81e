// The one Command event: ISuccessListener.OnSuccess, run by CommandEventSystems, and the
// ready-made CommandSuccessListener.
#include <vector>

#include <gtest/gtest.h>

#include "gen/command.hpp"
#include "gen/command/command_event_systems.hpp"
#include "gen/contexts.hpp"
#include "model/command/command_success_listener.hpp"

namespace {

// Both entities carry the same listener and differ only in the flag, so the single recorded
// pointer shows that the call passes the entity whose flag changed and that a registration alone
// triggers nothing.
TEST(CommandEventsTest, TheSuccessListenerIsCalledWithTheCommandThatSucceeded) {
    Contexts contexts;
    CommandEventSystems systems(contexts);
    std::vector<CommandEntity*> succeeded;
    CommandSuccessListener listener([&](CommandEntity* command) { succeeded.push_back(command); });

    CommandEntity* done = contexts.command().CreateEntity();
    CommandEntity* failed = contexts.command().CreateEntity();
    done->AddSuccessListener(&listener);
    failed->AddSuccessListener(&listener);
    done->isSuccess(true);
    systems.Execute();
    EXPECT_EQ(succeeded, (std::vector<CommandEntity*>{done}));

    // The run above did not clear the flag, so this sets true over true. Nothing is collected and
    // the count stays at 1.
    done->isSuccess(true);
    systems.Execute();
    EXPECT_EQ(succeeded.size(), 1u) << "a flag set again is no change";
}

// The order matters: the success is set first and the entity destroyed before the group runs, so
// the change is already pending when its entity goes. The run must drop it rather than call with a
// dead entity.
TEST(CommandEventsTest, ACommandDestroyedInTheFrameItSucceededCallsNothing) {
    Contexts contexts;
    CommandEventSystems systems(contexts);
    int calls = 0;
    CommandSuccessListener listener([&](CommandEntity*) { ++calls; });
    CommandEntity* command = contexts.command().CreateEntity();
    command->AddSuccessListener(&listener);
    command->isSuccess(true);
    command->Destroy();
    systems.Execute();
    EXPECT_EQ(calls, 0);
}

}  // namespace
