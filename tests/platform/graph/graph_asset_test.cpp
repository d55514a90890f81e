/*
 * Checks how graph JSON becomes a graph asset: which texts are refused and with what message, and
 * what a good text yields. The refusal tests pass broken JSON through one helper that turns the
 * load error into a string, so a table of cases can be compared by message. The acceptance tests
 * load a graph, then inspect its states and transitions or have the asset make tasks from its
 * nodes and read their fields. No graph is run here, so no journal has to be set for the probe
 * tasks. The last test covers the registry that maps task names to classes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graph/graph_load_error.hpp"
#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::HasSubstr;

// Returns the text of the load error, or "(loaded)" when the graph was accepted, so that a missing
// error shows up as a readable mismatch. The graph is always called "Guest", which is why the
// expected messages start with that name. Malformed JSON throws the parser's own exception, which
// is not caught here, so the cases must be valid JSON with a wrong meaning.
std::string LoadError(const std::string& json) {
    try {
        Load("Guest", json);
    } catch (const graph::GraphLoadError& error) {
        return error.what();
    }
    return "(loaded)";
}

TEST(GraphAssetTest, UnknownTaskNameIsALoadErrorNamingGraphAndTask) {
    EXPECT_EQ(LoadError(R"({"start": "A", "states": [
                 {"name": "A", "actions": [{"task": "GuestDance"}]}]})"),
              "Graph \"Guest\", state \"A\": unknown task \"GuestDance\"");
    // Conditions are looked up by name as actions are, so a misspelt one gets the same wording
    // with the state it guards.
    EXPECT_EQ(LoadError(R"({"start": "A", "states": [
                 {"name": "A", "transitions": [{"to": "A", "condition": {"task": "IsHungry"}}]}]})"),
              "Graph \"Guest\", state \"A\": unknown task \"IsHungry\"");
}

// One refused graph. The message is a fragment that must occur in the error, not the whole text,
// so a case can leave out the prefix with graph and state.
struct BadGraph {
    const char* what;
    const char* json;
    const char* message;
};

class GraphAssetErrorTest : public ::testing::TestWithParam<BadGraph> {};

TEST_P(GraphAssetErrorTest, IsRefusedWithAClearMessage) {
    // The short description is streamed into the failure output, because the test names of the
    // suite carry just an index.
    EXPECT_THAT(LoadError(GetParam().json), HasSubstr(GetParam().message)) << GetParam().what;
}

// Apart from the fault it is named for, a case should stay a valid graph; a second mistake could
// be reported first and hide the one meant. "guard twice" and "no guard" expect the same message,
// since zero and two guards both break the rule of exactly one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphAssetErrorTest,
    ::testing::Values(
        BadGraph{"no states", R"({"start": "A", "states": []})",
                 "Graph \"Guest\": \"states\" must list at least one state"},
        BadGraph{"unknown start", R"({"start": "B", "states": [{"name": "A"}]})",
                 "the start state \"B\" is not declared"},
        BadGraph{"no start", R"({"states": [{"name": "A"}]})",
                 "\"start\" must be a non-empty text"},
        BadGraph{"state twice", R"({"start": "A", "states": [{"name": "A"}, {"name": "A"}]})",
                 "state \"A\" is declared twice"},
        BadGraph{"misspelt key", R"({"start": "A", "states": [{"name": "A", "transition": []}]})",
                 "Graph \"Guest\", state \"A\": unknown key \"transition\""},
        BadGraph{"unknown target",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [
                     {"to": "Z", "when": "finished"}]}]})",
                 "transition to the unknown state \"Z\""},
        BadGraph{"guard twice",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [
                     {"to": "A", "when": "finished", "condition": {"task": "FlagSet"}}]}]})",
                 "needs exactly one of \"when\" and \"condition\""},
        BadGraph{"no guard",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
                 "needs exactly one of \"when\" and \"condition\""},
        BadGraph{"unknown when",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [
                     {"to": "A", "when": "done"}]}]})",
                 "\"when\" must be \"finished\", \"succeeded\" or \"failed\""},
        BadGraph{"condition as action",
                 R"({"start": "A", "states": [{"name": "A", "actions": [{"task": "FlagSet"}]}]})",
                 "task \"FlagSet\": is a condition, not an action"},
        BadGraph{"action as condition",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [
                     {"to": "A", "condition": {"task": "Probe"}}]}]})",
                 "task \"Probe\": is an action, not a condition"},
        BadGraph{"wrong parameter type",
                 R"({"start": "A", "states": [{"name": "A", "actions": [
                     {"task": "AllKinds", "params": {"Count": 1.5}}]}]})",
                 "Graph \"Guest\", state \"A\", task \"AllKinds\": parameter \"Count\": "
                 "expected a whole number, got 1.5"},
        BadGraph{"unknown enum name",
                 R"({"start": "A", "states": [{"name": "A", "actions": [
                     {"task": "AllKinds", "params": {"Mood": "Happy"}}]}]})",
                 "parameter \"Mood\": expected one of Success, Failure, got \"Happy\""},
        BadGraph{"bind to undeclared variable",
                 R"({"start": "A", "states": [{"name": "A", "actions": [
                     {"task": "AllKinds", "params": {"Duration": {"bind": "ActionTime"}}}]}]})",
                 "parameter \"Duration\": bound to the undeclared variable \"ActionTime\""},
        BadGraph{"unknown parameter",
                 R"({"start": "A", "states": [{"name": "A", "actions": [
                     {"task": "Probe", "params": {"Speed": 2}}]}]})",
                 "task \"Probe\": unknown parameter \"Speed\""},
        BadGraph{"negated end guard",
                 R"({"start": "A", "states": [{"name": "A", "transitions": [
                     {"to": "A", "when": "finished", "negate": true}]}]})",
                 "\"negate\" only applies to a condition"},
        BadGraph{"text variable",
                 R"({"start": "A", "variables": {"Name": "x"}, "states": [{"name": "A"}]})",
                 "variable \"Name\" must be a number"}));

TEST(GraphAssetTest, ReadsEveryParameterKindByName) {
    // The variable has to be declared for the binding to load: the "bind to undeclared variable"
    // case above refuses the same binding without it.
    graph::GraphAsset asset = Load("Kinds", R"({"start": "A",
        "variables": {"ActionTime": 2.5},
        "states": [{"name": "A", "actions": [
          {"task": "AllKinds", "params": {"Flag": true, "Count": -3, "Speed": 1.5, "Amount": 1e12,
             "Name": "Bar", "Mood": "Failure", "Duration": {"bind": "ActionTime"},
             "Rotation": [0, 180, 0]}},
          {"task": "AllKinds", "params": {"Duration": 4}},
          {"task": "AllKinds"}]}]})");
    graph::Blackboard blackboard;
    // No owner runs this graph, so nothing copies the declared default to this blackboard; the
    // test writes the value that the bound field will read.
    blackboard.SetFloat("ActionTime", 2.5F);
    const auto& nodes = asset.startState().actions;

    auto set = asset.MakeTask(nodes[0], &blackboard);
    // A cast to a reference throws std::bad_cast if the node made another class, so a wrong task
    // fails the test here.
    const auto& all = dynamic_cast<const AllKinds&>(*set);
    EXPECT_TRUE(all.Flag);
    EXPECT_EQ(all.Count, -3);
    EXPECT_FLOAT_EQ(all.Speed, 1.5F);
    EXPECT_DOUBLE_EQ(all.Amount, 1e12);
    EXPECT_EQ(all.Name, "Bar");
    EXPECT_EQ(all.Mood, Outcome::Failure);
    EXPECT_TRUE(all.Duration.isBound());
    EXPECT_FLOAT_EQ(all.Duration.Value(), 2.5F);
    EXPECT_EQ(all.Rotation, glm::vec3(0.0F, 180.0F, 0.0F));

    // A plain number in place of a binding makes the same field a constant: 4 is read back
    // although ActionTime holds 2.5.
    auto constant = asset.MakeTask(nodes[1], &blackboard);
    EXPECT_FLOAT_EQ(dynamic_cast<const AllKinds&>(*constant).Duration.Value(), 4.0F);

    // Left out: the field keeps its own default.
    auto defaults = asset.MakeTask(nodes[2], &blackboard);
    EXPECT_EQ(dynamic_cast<const AllKinds&>(*defaults).Count, 7);
    EXPECT_EQ(dynamic_cast<const AllKinds&>(*defaults).Name, "default");
}

TEST(GraphAssetTest, KeepsStatesVariablesAndTransitionsAsDeclared) {
    graph::GraphAsset asset = Load("Worker", R"({"start": "B",
        "variables": {"MovementTime": 1, "ActionTime": 0},
        "states": [
          {"name": "A", "transitions": [{"to": "B", "when": "failed"},
                                        {"to": "A", "condition": {"task": "FlagSet"}, "negate": true}]},
          {"name": "B", "actions": [{"task": "Probe"}, {"task": "Probe"}]}]})");
    EXPECT_EQ(asset.name(), "Worker");
    // The start state is B, the second one declared, so this would fail if the first state were
    // simply taken.
    EXPECT_EQ(asset.startState().name, "B");
    // Must be an ASSERT: the pointer is dereferenced two lines further on.
    ASSERT_NE(asset.FindState("A"), nullptr);
    EXPECT_EQ(asset.FindState("C"), nullptr);
    const auto& transitions = asset.FindState("A")->transitions;
    ASSERT_EQ(transitions.size(), 2U);
    EXPECT_EQ(transitions[0].guard, graph::TransitionGuard::Failed);
    // Targets are indexes into the declared states, counted from 0: A is 0 and B is 1. B is
    // declared after the transition that names it, so targets may point forward.
    EXPECT_EQ(transitions[0].target, 1U);
    EXPECT_EQ(transitions[1].guard, graph::TransitionGuard::Condition);
    EXPECT_TRUE(transitions[1].negate);
    EXPECT_EQ(asset.startState().actions.size(), 2U);
    EXPECT_EQ(asset.variables().size(), 2U);
    // The counts a tick reads instead of the vectors' sizes.
    for (const graph::State& state : asset.states()) {
        SCOPED_TRACE(state.name);
        // A has 0 actions and 2 transitions and B has 2 and 0, so swapped counts would be noticed.
        EXPECT_EQ(state.actionCount, state.actions.size());
        EXPECT_EQ(state.transitionCount, state.transitions.size());
    }
}

TEST(TaskRegistryTest, RefusesANameRegisteredTwice) {
    // The registry already holds "Probe", so one more registration is enough to collide. The
    // lookups after it also show that the refused call left the first entry in place.
    graph::TaskRegistry registry = ProbeRegistry();
    EXPECT_THROW(registry.Register<Probe>("Probe"), std::invalid_argument);
    EXPECT_EQ(registry.Find("Probe")->kind, graph::TaskKind::Action);
    EXPECT_EQ(registry.Find("FlagSet")->kind, graph::TaskKind::Condition);
    EXPECT_EQ(registry.Find("Nope"), nullptr);
}

}  // namespace
}  // namespace graph_test
