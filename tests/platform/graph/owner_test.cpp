/*
 * Runs graphs through an owner and a runtime, tick by tick, and checks the exact order of what the
 * tasks, listeners and log saw. A fixture ties one owner to a journal in which the probe tasks
 * write each step; a test loads a graph, switches to it, advances frames and compares the events
 * drained since the last look. The pattern the tests pin down is that a switch takes effect at the
 * next tick, that entering a state takes up that tick, and that later ticks update the actions
 * before trying transitions. The journal must stay set while probes can still be stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class OwnerTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the owner reference is already bound when its
    // address is stored for the probes.
    OwnerTest() {
        SetJournal(&journal);
        journal.owner = &owner;
    }
    ~OwnerTest() override {
        // Member destruction would come too late, as it follows this body, and the stop events
        // would then go through a null journal pointer.
        ownerSlot.reset();  // its running probes still write to the journal when stopped
        SetJournal(nullptr);
    }

    // Graphs must outlive the owners that ran them.
    const graph::GraphAsset& Keep(graph::GraphAsset graph) {
        // A list never moves its elements when it grows, so references handed out earlier stay
        // valid; with a vector a second Keep could leave the owner with a dangling graph.
        return graphs.emplace_back(std::move(graph));
    }

    // A step of 0.25 is exact in binary, so sums such as 4 * 0.25 = 1.0 hit the probes' time
    // limits exactly and the tests can count frames.
    void Frame(float dt = 0.25F) { runtime.Tick(dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // The events since the last call.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        // Swapping with an empty vector returns the events and clears the journal in one go, so a
        // call whose result is ignored serves to discard them.
        events.swap(journal.events);
        return events;
    }

    Journal journal;
    RecordingLog log;
    // Declared before the graphs and the owner, which members' reverse destruction order therefore
    // removes first.
    graph::Runtime runtime{log};
    graph::Agent agent;
    graph::Blackboard blackboard;
    std::list<graph::GraphAsset> graphs;
    std::optional<graph::Owner> ownerSlot{std::in_place, runtime, agent, blackboard};
    graph::Owner& owner = *ownerSlot;
};

// The probes give no end time and keep running, so A is left just through the "go" flag, and B,
// without transitions, is never left by itself.
const char* const kTwoStates = R"({"start": "A", "states": [
    {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a"}}],
     "transitions": [{"to": "B", "condition": {"task": "FlagSet", "params": {"Flag": "go"}}}]},
    {"name": "B", "actions": [{"task": "Probe", "params": {"Id": "b"}}]}]})";

TEST_F(OwnerTest, SwitchingStartsAtTheNextTickAndRestartsEvenTheRunningGraph) {
    const graph::GraphAsset& graph = Keep(Load("Guest", kTwoStates));
    EXPECT_EQ(owner.currentGraph(), nullptr);
    EXPECT_EQ(owner.currentStateName(), "");

    EXPECT_TRUE(owner.SwitchGraph(graph));
    EXPECT_EQ(owner.currentGraph(), &graph);
    EXPECT_EQ(owner.parentGraph(), nullptr);
    // The state name already answers with the start state, although its tasks have not been
    // touched, as the empty event list shows.
    EXPECT_EQ(owner.currentStateName(), "A");
    EXPECT_THAT(Events(), IsEmpty());

    Frame();
    // The tick that enters a state does not try its transitions: there is no "go:init" yet.
    EXPECT_THAT(Events(), ElementsAre("a:init", "a:execute"));

    journal.flags["go"] = true;
    Frame();
    // One tick covers the whole change: A's action is updated, the condition is initialised on its
    // first use and checked, A is stopped and B is entered.
    EXPECT_THAT(Events(), ElementsAre("a:update@0.25", "go:init", "go:check", "a:stop", "b:init",
                                      "b:execute"));
    EXPECT_EQ(owner.currentStateName(), "B");

    // The same graph again: the running state is stopped at once and the start state entered
    // at the next tick; the tasks keep their first initialisation.
    journal.flags["go"] = false;
    owner.SwitchGraph(graph);
    EXPECT_THAT(Events(), ElementsAre("b:stop"));
    EXPECT_EQ(owner.currentStateName(), "A");
    Frame();
    EXPECT_THAT(Events(), ElementsAre("a:execute"));
}

TEST_F(OwnerTest, StartsAtANamedState) {
    const graph::GraphAsset& graph = Keep(Load("Tutorial", kTwoStates));
    // The second argument overrides the graph's own start state; A's probe leaves no trace.
    EXPECT_TRUE(owner.SwitchGraph(graph, "B"));
    EXPECT_EQ(owner.currentStateName(), "B");
    Frame();
    EXPECT_THAT(Events(), ElementsAre("b:init", "b:execute"));

    // A name the graph does not have (a state saved from another version of the graph):
    // logged, and the graph starts from its start state.
    EXPECT_FALSE(owner.SwitchGraph(graph, "Nowhere"));
    EXPECT_EQ(owner.currentStateName(), "A");
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(log.errors[0], "Graph \"Tutorial\" has no state \"Nowhere\"; starting from \"A\"");
}

TEST_F(OwnerTest, InitialisesEachTaskOncePerGraphInstance) {
    // With EndAfter at 0 a probe ends inside its own execute, so the graph changes state on every
    // tick.
    const graph::GraphAsset& ping = Keep(Load("Ping", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "EndAfter": 0}}],
         "transitions": [{"to": "B", "when": "finished"}]},
        {"name": "B", "actions": [{"task": "Probe", "params": {"Id": "b", "EndAfter": 0}}],
         "transitions": [{"to": "A", "when": "finished"}]}]})"));
    const graph::GraphAsset& other = Keep(Load("Other", kTwoStates));
    owner.SwitchGraph(ping);
    // The five ticks enter A, B, A, B, A, which gives three executes of "a" and one initialisation
    // of each probe.
    Frames(5);
    owner.SwitchGraph(other);
    Frame();
    owner.SwitchGraph(ping);
    Frame();
    std::vector<std::string> events = Events();
    // One init comes from Ping and one from Other, whose probe is also called "a". Returning to
    // Ping adds none, so the owner must have kept that instance while another graph ran.
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:init"), 2);  // one per graph
    // Three from the first five ticks, one from Other and one from the return to Ping.
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:execute"), 5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b:init"), 1);

    // Another owner runs its own instance, initialised for its own agent.
    graph::Agent secondAgent;
    graph::Blackboard secondBlackboard;
    graph::Owner second(runtime, secondAgent, secondBlackboard);
    // Both owners write to the same journal, so the first one is silenced to leave just the
    // second's events.
    owner.SetEnabled(false);
    second.SwitchGraph(ping);
    Frame();
    // The stop belongs to the same tick, because the probe ends at time 0 during execute.
    EXPECT_THAT(Events(), ElementsAre("a:init", "a:execute", "a:stop"));
}

TEST_F(OwnerTest, AnActionWhoseInitialiseFailedEndsWithFailureAndIsLoggedOnce) {
    // EndAfter is 0 so that the probe would end with its own result if it were executed; reaching
    // Bad therefore shows that the failure came from the initialisation.
    const graph::GraphAsset& graph = Keep(Load("Worker", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "EndAfter": 0,
                                                            "InitError": "No entity link!"}}],
         "transitions": [{"to": "Good", "when": "succeeded"}, {"to": "Bad", "when": "failed"}]},
        {"name": "Good"},
        {"name": "Bad", "transitions": [{"to": "A", "when": "finished"}]}]})"));
    owner.SwitchGraph(graph);
    // The first tick enters A and fails the action, the second follows the "failed" transition.
    Frames(2);
    EXPECT_EQ(owner.currentStateName(), "Bad");
    // The ticks go Bad to A, A to Bad, A, Bad. Bad has no actions and so counts as finished at
    // once.
    Frames(4);  // through A twice more
    // Neither execute nor stop is called on an action that never initialised, and a later entry
    // does not try to initialise it again.
    EXPECT_THAT(Events(), ElementsAre("a:init"));
    EXPECT_THAT(log.errors,
                ElementsAre("Graph \"Worker\", state \"A\", task \"Probe\" failed to initialise: "
                            "No entity link!"));
}

TEST_F(OwnerTest, AConditionWhoseInitialiseFailedIsFalseEvenNegated) {
    // Both conditions would fire if they were evaluated: x is set to true below, and y is unset,
    // so its negation would be true. Getting to D needs both to be treated as not met after the
    // negation is applied.
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "transitions": [
            {"to": "B", "condition": {"task": "FlagSet",
                                      "params": {"Flag": "x", "InitError": "No Foo component found"}}},
            {"to": "C", "negate": true,
             "condition": {"task": "FlagSet",
                           "params": {"Flag": "y", "InitError": "No Bar component found"}}},
            {"to": "D", "when": "finished"}]},
        {"name": "B"}, {"name": "C"}, {"name": "D"}]})"));
    journal.flags["x"] = true;
    owner.SwitchGraph(graph);
    Frames(4);
    EXPECT_EQ(owner.currentStateName(), "D");
    EXPECT_THAT(Events(), ElementsAre("x:init", "y:init"));  // never checked
    EXPECT_THAT(
        log.errors,
        ElementsAre(HasSubstr("task \"FlagSet\" failed to initialise: No Foo component found"),
                    HasSubstr("task \"FlagSet\" failed to initialise: No Bar component found")));
}

TEST_F(OwnerTest, ExecutesUpdatesAndEndsWithTheElapsedTime) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "EndAfter": 1.0}}],
         "transitions": [{"to": "B", "when": "finished"}]},
        {"name": "B", "actions": [{"task": "Probe", "params": {"Id": "b"}}]}]})"));
    owner.SwitchGraph(graph);
    // The entering tick runs execute at time 0, so four ticks give three updates and reach 0.75,
    // still short of the limit of 1.0.
    Frames(4);
    EXPECT_THAT(Events(), ElementsAre("a:init", "a:execute", "a:update@0.25", "a:update@0.50",
                                      "a:update@0.75"));
    EXPECT_EQ(owner.currentStateName(), "A");
    // The action ends in its update; the transition on its end is taken in the same tick, and
    // an ended action is not stopped a second time when its state is left.
    Frame();
    EXPECT_THAT(Events(), ElementsAre("a:update@1.00", "a:stop", "b:init", "b:execute"));
    EXPECT_EQ(owner.currentStateName(), "B");
}

// The two flags set the outcome; the checks are the conditions expected to be evaluated, in order,
// up to the first that holds.
struct OrderCase {
    bool first;
    bool second;
    const char* state;
    std::vector<std::string> checks;
};

TEST_F(OwnerTest, TriesTransitionsInDeclaredOrder) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "transitions": [
            {"to": "First", "condition": {"task": "FlagSet", "params": {"Flag": "first"}}},
            {"to": "Second", "condition": {"task": "FlagSet", "params": {"Flag": "second"}}},
            {"to": "Ended", "when": "finished"}]},
        {"name": "First"}, {"name": "Second"}, {"name": "Ended"}]})"));
    const std::vector<OrderCase> cases = {
        {true, true, "First", {"first:check"}},
        {false, true, "Second", {"first:check", "second:check"}},
        {false, false, "Ended", {"first:check", "second:check"}},
    };
    for (const OrderCase& c : cases) {
        journal.flags = {{"first", c.first}, {"second", c.second}};
        // Switching to the graph again puts the owner back in A, so the cases do not depend on
        // where the previous one ended.
        owner.SwitchGraph(graph);
        // One tick to enter A and one to try its transitions.
        Frames(2);
        EXPECT_EQ(owner.currentStateName(), c.state);
        std::vector<std::string> checks;
        for (const std::string& event : Events()) {
            // Init events are dropped because they depend on the case: the conditions are
            // initialised once, on first use, so later cases would not show them again.
            if (event.ends_with(":check")) {
                checks.push_back(event);
            }
        }
        EXPECT_EQ(checks, c.checks) << c.state;
    }
}

TEST_F(OwnerTest, EndGuardsWaitForEveryActionOfTheState) {
    struct Case {
        const char* secondEnd;
        const char* state;
    };
    for (const Case& c : {Case{"Success", "Succeeded"}, Case{"Failure", "Failed"}}) {
        // The first piece must be a std::string, since two C strings cannot be added. It breaks
        // off after the opening quote of the End value and the last piece begins with the closing
        // one, so the case's word lands between them.
        const graph::GraphAsset& graph =
            Keep(Load("Guest", std::string(R"({"start": "A", "states": [
            {"name": "A", "actions": [
                {"task": "Probe", "params": {"Id": "x", "EndAfter": 0.25}},
                {"task": "Probe", "params": {"Id": "y", "EndAfter": 0.5, "End": ")") +
                                   c.secondEnd + R"("}}],
             "transitions": [{"to": "Succeeded", "when": "succeeded"},
                             {"to": "Failed", "when": "failed"}]},
            {"name": "Succeeded"}, {"name": "Failed"}]})"));
        owner.SwitchGraph(graph);
        // The entering tick is at time 0 and the second at 0.25, where x reaches its limit and y,
        // due at 0.5, does not.
        Frames(2);  // x has ended, y still runs
        EXPECT_EQ(owner.currentStateName(), "A");
        Frame();
        // In the "Failure" case x has ended without failing, as the "Success" case shows, so one
        // failed action is enough to fail the whole state.
        EXPECT_EQ(owner.currentStateName(), c.state);
    }
}

TEST_F(OwnerTest, BoundFloatsReadTheBlackboardWhenTheTaskRuns) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A",
        "variables": {"ActionTime": 1.0, "MovementTime": 3.0},
        "states": [{"name": "A",
                    "actions": [{"task": "ReadDuration",
                                 "params": {"Duration": {"bind": "ActionTime"}}}],
                    "transitions": [{"to": "A", "when": "finished"}]}]})"));
    // Written by the host before the graph starts: the declared default does not overwrite it.
    blackboard.SetFloat("ActionTime", 2.0F);
    owner.SwitchGraph(graph);
    // Declared defaults reach the blackboard during the switch itself, before any tick.
    EXPECT_EQ(blackboard.GetFloat("MovementTime"), 3.0F);
    Frame();
    blackboard.SetFloat("ActionTime", 5.5F);
    Frame();  // A is left and entered again
    // The same task object, made once, reports two different values, so the binding is resolved at
    // the time of reading and not copied when the parameters are read.
    EXPECT_THAT(Events(), ElementsAre("duration 2.00", "duration 5.50"));
}

TEST_F(OwnerTest, TellsListenersOfStateEnterUpdateAndExit) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "EndAfter": 0.25}}],
         "transitions": [{"to": "B", "when": "finished"}]},
        {"name": "B"}]})"));
    StateRecorder recorder;
    StateRecorder removed;
    owner.AddStateListener(recorder);
    owner.AddStateListener(removed);
    // Removing the later of two listeners must leave the earlier one registered.
    owner.RemoveStateListener(removed);
    owner.SwitchGraph(graph);
    Frames(3);
    owner.ClearGraph();
    // The first tick only enters A. The second updates A, whose probe ends at 0.25, and so also
    // leaves it and enters B; the third updates B, and clearing the graph sends the last exit.
    EXPECT_THAT(recorder.events,
                ElementsAre("enter A", "update A", "exit A", "enter B", "update B", "exit B"));
    EXPECT_THAT(removed.events, IsEmpty());
}

// A lone listener is told straight away; adding and removing listeners between ticks must
// move the update notices with them.
TEST_F(OwnerTest, UpdateNoticesFollowListenersAddedAndRemovedBetweenTicks) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A"}]})"));
    StateRecorder first;
    StateRecorder second;
    owner.SwitchGraph(graph);
    owner.AddStateListener(first);
    Frames(2);
    owner.AddStateListener(second);
    Frame();
    owner.RemoveStateListener(first);
    Frame();
    owner.RemoveStateListener(second);
    Frame();
    owner.AddStateListener(second);
    Frame();
    // The first recorder is there for three ticks: the entry, an update alone and an update shared
    // with the second.
    EXPECT_THAT(first.events, ElementsAre("enter A", "update A", "update A"));
    // One update shared, one alone, none while removed and one after being added again. Joining
    // late brings no belated "enter A".
    EXPECT_THAT(second.events, ElementsAre("update A", "update A", "update A"));
}

TEST_F(OwnerTest, ADisabledOwnerKeepsItsGraphButDoesNotRun) {
    const graph::GraphAsset& graph = Keep(Load("Guest", kTwoStates));
    owner.SetEnabled(false);
    owner.SwitchGraph(graph);
    // Ticks pass without starting the graph, and the switch made while disabled is kept, not lost.
    Frames(3);
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(owner.currentStateName(), "A");
    owner.SetEnabled(true);
    Frames(2);
    // The first update reads 0.25, so the disabled time was not counted. The flag was never set
    // and reads as false, which keeps the owner in A.
    EXPECT_THAT(Events(),
                ElementsAre("a:init", "a:execute", "a:update@0.25", "go:init", "go:check"));
}

TEST_F(OwnerTest, ClearingStopsTheRunningStateAndLeavesNoGraph) {
    const graph::GraphAsset& graph = Keep(Load("Guest", kTwoStates));
    owner.SwitchGraph(graph);
    Frame();
    // Discards the events of entering A, so that the next comparison sees just the effect of
    // clearing.
    Events();
    owner.ClearGraph();
    EXPECT_THAT(Events(), ElementsAre("a:stop"));
    EXPECT_EQ(owner.currentGraph(), nullptr);
    EXPECT_EQ(owner.currentState(), nullptr);
    EXPECT_EQ(owner.currentStateName(), "");
    Frames(2);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(OwnerTest, AThrowingStepIsLoggedAndFailsItsAction) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "ThrowIn": "Update"}}],
         "transitions": [{"to": "Failed", "when": "failed"}]},
        {"name": "Failed"}]})"));
    owner.SwitchGraph(graph);
    Frames(2);
    EXPECT_EQ(owner.currentStateName(), "Failed");
    // The probe records its update before it throws. It is still stopped afterwards, and the
    // "failed" transition is followed within the same tick.
    EXPECT_THAT(Events(), ElementsAre("a:init", "a:execute", "a:update@0.25", "a:stop"));
    EXPECT_THAT(log.errors, ElementsAre("Graph \"Guest\", state \"A\", task \"Probe\" threw: "
                                        "boom in update"));
}

TEST_F(OwnerTest, ATaskMayClearItsOwnGraphWhileItRuns) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "ClearOwner": true}},
                                  {"task": "Probe", "params": {"Id": "b"}}]}]})"));
    StateRecorder recorder;
    owner.AddStateListener(recorder);
    owner.SwitchGraph(graph);
    Frames(2);
    // The graph disappears in the middle of entering A: "a" is stopped at once, and "b", which
    // comes after it, is not even initialised.
    EXPECT_THAT(Events(), ElementsAre("a:init", "a:execute", "a:stop"));
    EXPECT_THAT(recorder.events, ElementsAre("enter A", "exit A"));
    EXPECT_EQ(owner.currentGraph(), nullptr);
}

// Leaving a state stops each of its actions; one whose stop switches or clears the owner's
// graph must not leave the others running, nor stop another graph's tasks in their place.
TEST_F(OwnerTest, AnActionStoppedOnLeavingMaySwitchOrClearTheGraphAndTheRestStillStop) {
    const graph::GraphAsset& graph = Keep(Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "SwitchOnStop": true}},
                                  {"task": "Probe", "params": {"Id": "b"}},
                                  {"task": "Probe", "params": {"Id": "c"}}],
         "transitions": [{"to": "B", "condition": {"task": "FlagSet", "params": {"Flag": "go"}}}]},
        {"name": "B", "actions": [{"task": "Probe", "params": {"Id": "next"}}]}]})"));
    const graph::GraphAsset& other = Keep(Load("Other", R"({"start": "X", "states": [
        {"name": "X", "actions": [{"task": "Probe", "params": {"Id": "x"}}]}]})"));
    struct Case {
        const char* name;
        // A null pointer tells the stopping probe to clear the graph instead of switching.
        const graph::GraphAsset* switchTo;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"cleared", nullptr, {}},
        {"switched", &other, {"x:init", "x:execute"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph::Owner fresh(runtime, agent, blackboard);
        owner.SetEnabled(false);
        // The probe acts on the journal's owner, so this must point to the owner under test before
        // it ticks.
        journal.owner = &fresh;
        journal.switchTo = c.switchTo;
        // The previous case left the flag at true, which would let A be left too early.
        journal.flags["go"] = false;
        fresh.SwitchGraph(graph);
        Frame();
        Events();

        journal.flags["go"] = true;
        Frame();
        // "b" and "c" are stopped after "a" has already replaced or removed the graph.
        EXPECT_THAT(Events(), ElementsAre("a:update@0.25", "b:update@0.25", "c:update@0.25",
                                          "go:init", "go:check", "a:stop", "b:stop", "c:stop"));
        // The probe's request wins over the transition in progress: the owner holds the other
        // graph or none.
        EXPECT_EQ(fresh.currentGraph(), c.switchTo);
        Frame();
        // "next" never appears, so state B of the abandoned graph is not entered in either case.
        EXPECT_EQ(Events(), c.after);
        // The fresh owner dies at the end of this round, so the journal must go back to the
        // fixture's owner first.
        journal.owner = &owner;
    }
}

TEST_F(OwnerTest, DestroyingAnOwnerStopsItsRunningActions) {
    const graph::GraphAsset& graph = Keep(Load("Guest", kTwoStates));
    // Held by pointer so that the test can choose the moment of destruction.
    auto second = std::make_unique<graph::Owner>(runtime, agent, blackboard);
    owner.SetEnabled(false);
    second->SwitchGraph(graph);
    Frame();
    // The disabled fixture owner still counts, so the total is two.
    EXPECT_EQ(runtime.ownerCount(), 2U);
    Events();
    second.reset();
    EXPECT_THAT(Events(), ElementsAre("a:stop"));
    EXPECT_EQ(runtime.ownerCount(), 1U);
}

}  // namespace
}  // namespace graph_test
