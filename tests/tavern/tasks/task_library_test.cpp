/*
 * Builds one graph asset as JSON, with a single state that holds an action for each task named
 * below, and loads it in one go. The load must not throw, which checks that the names and
 * parameters are accepted by the task registry filled in the base fixture. No graph is started, so
 * the tasks' behaviour is not tested here.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/tavern/tasks/library_fixture.hpp"

namespace {

class TaskLibraryTest : public tavern::testing::LibraryFixture {};

// Graph assets name the tasks by class name: every one of them loads.
TEST_F(TaskLibraryTest, EveryTaskLoadsUnderItsClassName) {
    std::string actions;
    // The list is written by hand, not read from the registry, so a newly registered task is
    // covered only once its name is added here.
    for (const char* name : {"GuestSearchPlacement",
                             "GuestMakeOrder",
                             "GuestPay",
                             "GuestProcessRate",
                             "GuestCancelOrder",
                             "ClearGuestOrder",
                             "GuestLeavePlacement",
                             "GuestMoveOut",
                             "SetMood",
                             "DecreaseEnergy",
                             "WorkerSearchClient",
                             "WorkerSearchClientAll",
                             "WorkerTakeOrder",
                             "WorkerGiveClientOrder",
                             "WorkerCooking",
                             "WorkerTakeCookingResult",
                             "WorkerMoveToStorage",
                             "WorkerProcessReward",
                             "WorkerTakeRevenue",
                             "SearchServicePlacementRevenue",
                             "MoveToOrderItem",
                             "MoveToPlacement",
                             "MoveToPlacementByPoint",
                             "MoveToWorkerPoint",
                             "AttachToPlacementPoint",
                             "PlacementInteractAction",
                             "PlayActionAnim",
                             "PlayPlacementAction"}) {
        // The separator goes before each entry except the first, because JSON allows no trailing
        // comma.
        actions += std::string(actions.empty() ? "" : ", ") + R"({"task": ")" + name + R"("})";
    }
    // The by-name component actions are refused without a component the Unit context has.
    for (const char* name : {"SetUnitFlagComponentAction", "RemoveUnitComponentAction"}) {
        // The comma can be unconditional here, since the loop above has already added entries.
        actions += std::string(", ") + R"({"task": ")" + name +
                   R"(", "params": {"ComponentName": "Destroyed"}})";
    }
    // The start value has to match the name of the only state.
    EXPECT_NO_THROW(LoadAssets(
        R"({"type": "StateMachineGraph", "id": "graph.all", "fields": {"start": "All",
            "states": [{"name": "All", "actions": [)" +
        actions + "]}]}}"));
}

}  // namespace
