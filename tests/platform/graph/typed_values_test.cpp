// Typed blackboard variables, graph values of each kind, outputs, values that go stale, and
// the owner's exposed parameters, restart, stop and unscaled ticks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <list>
#include <map>

#include "platform/graph/compare_text.hpp"
#include "platform/graph/graph_load_error.hpp"
#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::HasSubstr;

// Something the host hands to graphs by reference that can go away and be reused (as an
// entity of a context is): its stamp changes with each use.
struct Thing {
    // Used as the staleness stamp, so it has to start above 0, which the stamp function keeps for
    // null and dead things.
    int generation = 1;
    bool alive = true;
};
// A base view of a thing, as a ranked entity is of a unit.
struct ThingView {
    Thing* thing = nullptr;
};

// Shared by the loader and the tests for the whole run. A std::map never moves its elements, so a
// Thing* handed out stays valid when other keys are added.
std::map<std::string, Thing>& Catalogue() {
    static std::map<std::string, Thing> things;
    return things;
}

// Reads every kind, writes a thing and a text to its outputs.
class TypedTask : public graph::ActionTask {
public:
    graph::Bindable<std::string> Text;
    graph::Bindable<bool> Flag;
    graph::Bindable<int> Count;
    graph::Bindable<float> Ratio;
    graph::Bindable<Thing*> Target;
    graph::Bindable<ThingView> View;
    // A plain value, settled when the parameters are read, while a bound Bindable is looked up
    // again with each Value() call.
    Thing* Asset = nullptr;
    graph::Out<Thing*> OutThing;
    graph::Out<std::string> OutText;

    void ReadParameters(graph::Parameters& params) override {
        params.Read("Text", Text);
        params.Read("Flag", Flag);
        params.Read("Count", Count);
        params.Read("Ratio", Ratio);
        params.Read("Target", Target);
        params.Read("View", View);
        params.ReadValue("Asset", Asset);
        // Inputs may be missing from the JSON, but an output that is not bound is a load error.
        // That is why graphs using this task need both outputs, even when a test cares about
        // neither.
        params.Read("OutThing", OutThing);
        params.Read("OutText", OutText);
    }

protected:
    void OnExecute() override {
        OutThing.Set(Asset);
        // With "Text" bound to a variable holding "hello", this writes "hello!", which shows that
        // the input was read and the output written in the same run.
        OutText.Set(Text.Value() + "!");
        EndAction(true);
    }
};

// Adds two kinds to the probe and built-in tasks. Thing* comes with a JSON reader and a stamp
// function, so it can be a constant and can go stale. ThingView gets only a name, so it can be
// bound but not written as a constant or given a start value.
graph::TaskRegistry TypedRegistry() {
    graph::TaskRegistry registry = ProbeRegistry();
    registry.Register<TypedTask>("TypedTask");
    graph::RegisterBuiltinTasks(registry);
    graph::ValueTypes& types = registry.valueTypes();
    types.Register<Thing*>(
        "Thing",
        [](const nlohmann::json& value) -> Thing* {
            // A value that is not a string is treated like an unknown key, so it ends in the same
            // ParameterError and get<std::string>() is not called on the wrong JSON type.
            auto it =
                value.is_string() ? Catalogue().find(value.get<std::string>()) : Catalogue().end();
            if (it == Catalogue().end()) {
                throw graph::ParameterError("unknown asset " + value.dump());
            }
            return &it->second;
        },
        [](Thing* const& thing) -> std::uint64_t {
            // A value counts as current while this stamp equals the one from when it was written.
            // A thing written at generation 1 has stamp 1; reused, it gives 2, and dead, it gives
            // 0, so both no longer match.
            return thing != nullptr && thing->alive ? static_cast<std::uint64_t>(thing->generation)
                                                    : 0;
        });
    types.Register<ThingView>("ThingView");
    // Lets a ThingView input bind to a Thing variable. It works for reading only: a Thing output
    // bound to a ThingView variable is still refused. A stale or null thing gives a view whose
    // pointer is null.
    types.RegisterConversion<Thing*, ThingView>(
        [](Thing* const& thing) { return ThingView{thing}; });
    return registry;
}

// The registry is a temporary that ends with this statement, yet tasks are made from the graph
// later, so the graph itself has to keep what it needs for that.
graph::GraphAsset LoadTyped(const std::string& json) {
    return graph::GraphAsset::FromJson("Typed", nlohmann::json::parse(json), TypedRegistry());
}

// Gives the load error as text. The fixed answer for a graph that loads matches none of the
// expected messages, so a missing error shows up as a readable mismatch. Exceptions of other types
// pass through and fail the test.
std::string TypedLoadError(const std::string& json) {
    try {
        LoadTyped(json);
    } catch (const graph::GraphLoadError& error) {
        return error.what();
    }
    return "(loaded)";
}

// A fragment to be spliced into a graph, not a JSON document of its own. "R" shows the short form,
// where a bare number declares a float. "Found", "Said" and "Other" have no start value; "Other"
// is there for the case of an output with the wrong kind.
const char* const kVariables = R"("variables": {
    "Name": {"type": "text", "value": "hello"}, "On": {"type": "bool", "value": true},
    "N": {"type": "int", "value": 4}, "R": 0.5, "Found": {"type": "Thing"},
    "Said": {"type": "text"}, "Other": {"type": "ThingView"}})";

// Expects a complete JSON object, braces included, and puts it into a graph with one state and one
// TypedTask.
std::string Graph(const std::string& params) {
    return std::string(R"({"start": "A", )") + kVariables +
           R"(, "states": [{"name": "A", "actions": [{"task": "TypedTask", "params": )" + params +
           "}]}]}";
}

// Has neither braces nor a comma at its ends, so the caller adds the comma before it and the
// closing brace after it.
const char* const kOutputs = R"("OutThing": {"bind": "Found"}, "OutText": {"bind": "Said"})";

class TypedValuesTest : public ::testing::Test {
protected:
    // Assigns fresh things instead of only inserting them, because the catalogue outlives a test:
    // a thing left at generation 2 by one test would otherwise reach the next. The addresses stay
    // the same.
    TypedValuesTest() {
        Catalogue()["thing.a"] = Thing{};
        Catalogue()["thing.b"] = Thing{};
    }
    // The owner is given the returned reference and goes on using the graph, so it must not move.
    // A std::list keeps its elements in place when more are added.
    const graph::GraphAsset& Keep(graph::GraphAsset graph) {
        return graphs.emplace_back(std::move(graph));
    }

    RecordingLog log;
    graph::Runtime runtime{log};
    graph::Agent agent;
    graph::Blackboard blackboard;
    std::list<graph::GraphAsset> graphs;
    // Declared last so that it is destroyed first, while the runtime, agent, blackboard and graphs
    // it works with still exist.
    graph::Owner owner{runtime, agent, blackboard};
};

TEST_F(TypedValuesTest, ConstantsBindsAndOutputsReadAndWriteTheirKinds) {
    const graph::GraphAsset& graph = Keep(LoadTyped(Graph(std::string(R"({
        "Text": {"bind": "Name"}, "Flag": {"bind": "On"}, "Count": {"bind": "N"},
        "Ratio": {"bind": "R"}, "Target": {"bind": "Found"}, "View": {"bind": "Found"},
        "Asset": "thing.b", )") + kOutputs + "}")));
    owner.SwitchGraph(graph);
    runtime.Tick(0.1F);  // declares, then executes: the outputs are written

    EXPECT_EQ(blackboard.Get<std::string>("Name"), "hello");
    EXPECT_EQ(blackboard.Get<bool>("On"), true);
    EXPECT_EQ(blackboard.Get<int>("N"), 4);
    EXPECT_EQ(blackboard.GetFloat("R"), 0.5F);
    EXPECT_EQ(blackboard.Get<Thing*>("Found"), &Catalogue()["thing.b"]);
    EXPECT_EQ(blackboard.Get<std::string>("Said"), "hello!");
    EXPECT_EQ(blackboard.Get<int>("Name"), std::nullopt) << "another type reads as none";

    // A task of a later state sees what the first wrote, through binds and a conversion.
    auto task = graph.MakeTask(graph.startState().actions[0], &blackboard);
    // This task is never executed, so what it reads can come only from the blackboard. "View" is
    // bound to a Thing variable and therefore passes through the registered conversion.
    const auto& typed = dynamic_cast<const TypedTask&>(*task);
    EXPECT_EQ(typed.Text.Value(), "hello");
    EXPECT_TRUE(typed.Flag.Value());
    EXPECT_EQ(typed.Count.Value(), 4);
    EXPECT_FLOAT_EQ(typed.Ratio.Value(), 0.5F);
    EXPECT_EQ(typed.Target.Value(), &Catalogue()["thing.b"]);
    EXPECT_EQ(typed.View.Value().thing, &Catalogue()["thing.b"]);
    blackboard.Set<std::string>("Name", "later");
    EXPECT_EQ(typed.Text.Value(), "later") << "a bound value is read when asked";

    // "Ratio" is given as the integer 2, which a float parameter accepts; a refusal would throw
    // here. "View" is left out because its kind cannot be a constant.
    auto constants = LoadTyped(Graph(std::string(R"({"Text": "x", "Flag": true, "Count": -2,
        "Ratio": 2, "Target": "thing.a", )") +
                                     kOutputs + "}"));
    auto constant = constants.MakeTask(constants.startState().actions[0], &blackboard);
    const auto& fixed = dynamic_cast<const TypedTask&>(*constant);
    EXPECT_EQ(fixed.Text.Value(), "x");
    EXPECT_FALSE(fixed.Text.isBound());
    EXPECT_EQ(fixed.Count.Value(), -2);
    EXPECT_EQ(fixed.Target.Value(), &Catalogue()["thing.a"]);
}

TEST_F(TypedValuesTest, AValueWhoseThingWentAwayOrWasReusedReadsEmpty) {
    Thing& thing = Catalogue()["thing.a"];
    const graph::GraphAsset& graph = Keep(LoadTyped(Graph(
        std::string(R"({"Asset": "thing.a", "Target": {"bind": "Found"}, )") + kOutputs + "}")));
    owner.SwitchGraph(graph);
    // The task writes its asset to "Found" while the thing is at generation 1, so that is the
    // stamp the later reads are measured against.
    runtime.Tick(0.1F);
    ASSERT_EQ(blackboard.Get<Thing*>("Found"), &thing);

    thing.alive = false;
    EXPECT_EQ(blackboard.Get<Thing*>("Found"), nullptr) << "destroyed";
    thing.alive = true;
    // Being alive again is not enough to tell: at generation 1 the stamp would match the written
    // one. Raised to 2, it marks a new use of the same address.
    ++thing.generation;
    EXPECT_EQ(blackboard.Get<Thing*>("Found"), nullptr) << "the same object, used again";

    // The same pointer is written, but the write takes the current stamp, 2, so the value reads
    // again.
    blackboard.Set<Thing*>("Found", &thing);
    EXPECT_EQ(blackboard.Get<Thing*>("Found"), &thing) << "written again: current";
    // A declared variable keeps its kind. Writing another type throws, whereas reading another
    // type only gives none.
    EXPECT_THROW(blackboard.Set<int>("Found", 3), std::logic_error);
}

// A bound parameter keeps the place of its variable once it found it: every read must still
// follow what that variable holds now, on the blackboard it was bound to.
TEST(BoundParametersTest, FollowTheirVariableThroughLateDeclarationsWritesAndStaleness) {
    graph::TaskRegistry registry = TypedRegistry();
    const graph::ValueTypes& types = registry.valueTypes();
    // Tells the parameter reader which kinds the binds will meet, so that it can check them. It
    // puts nothing on the blackboard, which is why the first step still finds no variables.
    const graph::DeclaredVariables declared{
        {"Found", types.Find("Thing")}, {"Name", types.Find("text")}, {"R", types.Find("float")}};
    const auto params = nlohmann::json::parse(R"({"Target": {"bind": "Found"},
        "View": {"bind": "Found"}, "Text": {"bind": "Name"}, "Ratio": {"bind": "R"}})");
    graph::Blackboard blackboard;
    graph::Blackboard other;
    graph::Bindable<Thing*> target;
    graph::Bindable<ThingView> view;
    graph::Bindable<std::string> text;
    graph::BindableFloat ratio;
    // Only this blackboard is tied to the bindables; the other one serves to show that changes
    // elsewhere do not reach them.
    graph::Parameters read(&params, declared, types, &blackboard);
    read.Read("Target", target);
    read.Read("View", view);
    read.Read("Text", text);
    read.Read("Ratio", ratio);
    Thing a;
    Thing b;

    const auto write = [](graph::Blackboard& board, Thing* thing, const char* text, float ratio) {
        board.Set<Thing*>("Found", thing);
        board.Set<std::string>("Name", text);
        board.SetFloat("R", ratio);
    };
    // The steps build on each other: each one changes what the earlier ones left, and the fields
    // after the change are what all four bindables must then read. Reordering them changes the
    // expected values.
    struct Step {
        const char* what;
        std::function<void()> change;
        Thing* thing;
        const char* text;
        float ratio;
    };
    const Step steps[] = {
        {"nothing there yet", [] {}, nullptr, "", 0.0F},
        {"written untyped by the host after the first read",
         [&] { write(blackboard, &a, "hi", 2.0F); }, &a, "hi", 2.0F},
        {"untyped values never go stale", [&] { ++a.generation; }, &a, "hi", 2.0F},
        {"declared by a graph: the kind's staleness applies",
         [&] {
             blackboard.Declare("Found", types.Find("Thing"), std::any());
             // By now a is at generation 2, and this takes it to 3. The same kind of change had no
             // effect while "Found" was untyped. "Name" and "R" are not declared here and keep
             // "hi" and 2.
             ++a.generation;
         },
         nullptr, "hi", 2.0F},
        {"rewritten", [&] { write(blackboard, &b, "ho", 3.0F); }, &b, "ho", 3.0F},
        {"its thing went away", [&] { b.alive = false; }, nullptr, "ho", 3.0F},
        {"written again", [&] { blackboard.Set<Thing*>("Found", &a); }, &a, "ho", 3.0F},
        {"another blackboard's variables changed", [&] { write(other, &b, "elsewhere", 9.0F); }, &a,
         "ho", 3.0F},
    };
    for (const Step& step : steps) {
        // The same bindables are used throughout and never bound again, so a place remembered in
        // one step is tested by the change in the next.
        step.change();
        EXPECT_EQ(target.Value(), step.thing) << step.what;
        EXPECT_EQ(view.Value().thing, step.thing) << step.what;
        EXPECT_EQ(text.Value(), step.text) << step.what;
        EXPECT_FLOAT_EQ(ratio.Value(), step.ratio) << step.what;
    }
}

// One graph that must not load. The message is only a part of the full error text, so the words
// around it may change.
struct BadTypedGraph {
    const char* what;
    std::string json;
    const char* message;
};

class TypedLoadErrorTest : public ::testing::TestWithParam<BadTypedGraph> {
protected:
    TypedLoadErrorTest() { Catalogue()["thing.a"] = Thing{}; }
};

TEST_P(TypedLoadErrorTest, IsRefusedWithAClearMessage) {
    EXPECT_THAT(TypedLoadError(GetParam().json), HasSubstr(GetParam().message)) << GetParam().what;
}

// Each case breaks one thing. Where the outputs are not the subject they are bound properly, as a
// missing output would be an error as well and could hide the one that is meant.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedLoadErrorTest,
    ::testing::Values(
        BadTypedGraph{"bind of another kind",
                      Graph(std::string(R"({"Count": {"bind": "Name"}, )") + kOutputs + "}"),
                      "parameter \"Count\": expects \"int\", but the variable \"Name\" holds "
                      "\"text\""},
        BadTypedGraph{"float bound to a text",
                      Graph(std::string(R"({"Ratio": {"bind": "Said"}, )") + kOutputs + "}"),
                      "expects \"float\", but the variable \"Said\" holds \"text\""},
        BadTypedGraph{"unbound output", Graph(R"({"OutText": {"bind": "Said"}})"),
                      "parameter \"OutThing\": an output must be bound to a variable"},
        BadTypedGraph{"output of another kind",
                      Graph(R"({"OutThing": {"bind": "Other"}, "OutText": {"bind": "Said"}})"),
                      "parameter \"OutThing\": writes \"Thing\", but the variable \"Other\" holds "
                      "\"ThingView\""},
        BadTypedGraph{"output to an undeclared variable",
                      Graph(R"({"OutThing": {"bind": "Nope"}, "OutText": {"bind": "Said"}})"),
                      "bound to the undeclared variable \"Nope\""},
        BadTypedGraph{"unknown asset",
                      Graph(std::string(R"({"Asset": "thing.zzz", )") + kOutputs + "}"),
                      "parameter \"Asset\": unknown asset \"thing.zzz\""},
        BadTypedGraph{"constant of a bind-only kind",
                      Graph(std::string(R"({"View": 3, )") + kOutputs + "}"),
                      "parameter \"View\": expected {\"bind\": \"<variable>\"}"},
        BadTypedGraph{"constant of the wrong kind",
                      Graph(std::string(R"({"Flag": "yes", )") + kOutputs + "}"),
                      "parameter \"Flag\": expected true or false"},
        BadTypedGraph{
            "unknown variable type",
            R"({"start": "A", "variables": {"V": {"type": "Dragon"}}, "states": [{"name": "A"}]})",
            "variable \"V\": unknown type \"Dragon\""},
        BadTypedGraph{"value for a bind-only kind",
                      R"({"start": "A", "variables": {"V": {"type": "ThingView", "value": 1}},
                          "states": [{"name": "A"}]})",
                      "variable \"V\": a \"ThingView\" variable cannot be given a value"}));

// Picks its way from the exposed "StartState": the way a resumed tutorial does.
const char* const kResumable = R"({"start": "Choose",
    "variables": {"StartState": {"type": "text"}},
    "states": [
      {"name": "Choose", "transitions": [
        {"to": "Second", "condition": {"task": "CompareText",
           "params": {"Variable": {"bind": "StartState"}, "Value": "Second"}}},
        {"to": "First", "when": "finished"}]},
      {"name": "First", "actions": [{"task": "Probe", "params": {"Id": "first", "EndAfter": 1}}],
       "transitions": [{"to": "Second", "when": "succeeded"}]},
      {"name": "Second", "actions": [{"task": "Probe", "params": {"Id": "second"}}]}]})";

TEST_F(TypedValuesTest, TheOwnerSetsExposedTextsRestartsStopsAndTicksOnUnscaledTime) {
    Journal journal;
    SetJournal(&journal);
    const graph::GraphAsset& graph = Keep(LoadTyped(kResumable));

    // "Choose" has no actions, so it is finished straight away. With "StartState" empty the
    // comparison with "Second" fails, and the second transition leads to "First".
    owner.SwitchGraph(graph);
    runtime.Tick(0.1F);
    runtime.Tick(0.1F);
    EXPECT_EQ(owner.currentStateName(), "First") << "empty StartState: the beginning";

    blackboard.Set<std::string>("StartState", "Second");
    // Goes back to the start state at once, without a tick, and keeps what the host wrote. Were
    // "StartState" emptied here, the next ticks would lead to "First" again.
    EXPECT_TRUE(owner.Restart());
    EXPECT_EQ(owner.currentStateName(), "Choose");
    runtime.Tick(0.1F);
    runtime.Tick(0.1F);
    EXPECT_EQ(owner.currentStateName(), "Second");

    owner.Stop(true);
    // Stopping lets go of the current graph but remembers it for Restart, which also clears the
    // stored result.
    EXPECT_EQ(owner.currentGraph(), nullptr);
    EXPECT_EQ(owner.stopResult(), true);
    EXPECT_TRUE(owner.Restart()) << "a stopped graph can run again";
    EXPECT_EQ(owner.stopResult(), std::nullopt);

    // Paused game: scaled steps are 0, an unscaled owner still counts its probe's time.
    blackboard.Set<std::string>("StartState", "");
    owner.Restart();
    // The first argument is the scaled step and the second the unscaled one; the owner's setting
    // decides which of them its tasks see.
    runtime.Tick(0.0F, 0.5F);
    runtime.Tick(0.0F, 0.5F);
    owner.SetUnscaledTime(false);
    runtime.Tick(0.0F, 0.5F);
    runtime.Tick(0.0F, 0.5F);
    EXPECT_EQ(owner.currentStateName(), "First") << "scaled: no time passes while paused";
    owner.SetUnscaledTime(true);
    // The probe of "First" ends after 1 s. These two ticks bring 0.5 s each, so it succeeds and
    // the graph moves on to "Second".
    runtime.Tick(0.0F, 0.5F);
    runtime.Tick(0.0F, 0.5F);
    EXPECT_EQ(owner.currentStateName(), "Second");
    // The journal is a local, while the owner belongs to the fixture and lives longer. Clearing
    // the graph here stops the running probe while its journal still exists; left to the owner's
    // destructor, the stop would come too late.
    owner.ClearGraph();
    SetJournal(nullptr);
}

}  // namespace
}  // namespace graph_test
