/*
 * Runs graph::Runtime through whole ticks and compares what the probe tasks wrote to the journal,
 * in order, with the expected sequence. The fixture installs its own journal before a test body
 * starts and removes the pointer afterwards. The tests make their runtime and owners as locals, so
 * they can choose what is destroyed first. Graphs are declared before the owners that run them,
 * because locals are destroyed in reverse order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Destroys the owner the journal points at, as a task might destroy another unit's object.
class DestroyOther : public graph::ActionTask {
public:
    // Points at the test's unique_ptr and not at the owner itself, so the reset leaves that
    // pointer null and the test can check it. It is static because the registry makes tasks
    // without arguments.
    static std::unique_ptr<graph::Owner>* victim;

protected:
    void OnExecute() override {
        victim->reset();
        EndAction();
    }
};
std::unique_ptr<graph::Owner>* DestroyOther::victim = nullptr;

class RuntimeTest : public ::testing::Test {
protected:
    // Owners made in a test body are gone before the fixture's destructor runs, so a stop logged
    // while they are destroyed still finds the journal.
    RuntimeTest() { SetJournal(&journal); }
    ~RuntimeTest() override { SetJournal(nullptr); }

    // The name becomes the probe's Id and so the prefix of its journal entries. EndAfter keeps its
    // default of -1, so the probe never ends.
    graph::GraphAsset Probing(const std::string& name) {
        return Load(name, R"({"start": "A", "states": [
            {"name": "A", "actions": [{"task": "Probe", "params": {"Id": ")" +
                              name + R"("}}]}]})");
    }

    Journal journal;
    RecordingLog log;
    graph::Agent agent;
    graph::Blackboard blackboard;
};

TEST_F(RuntimeTest, TicksEveryEnabledOwnerOncePerFrameInCreationOrder) {
    graph::Runtime runtime(log);
    graph::GraphAsset first = Probing("first");
    graph::GraphAsset second = Probing("second");
    graph::GraphAsset third = Probing("third");
    graph::Owner a(runtime, agent, blackboard);
    graph::Owner b(runtime, agent, blackboard);
    graph::Owner c(runtime, agent, blackboard);
    a.SwitchGraph(first);
    b.SwitchGraph(second);
    c.SwitchGraph(third);
    // Disabled after it got its graph but before the first tick: not even "second:init" appears,
    // as tasks are initialised in a tick and not in SwitchGraph.
    b.SetEnabled(false);
    runtime.Tick(0.5F);
    runtime.Tick(0.5F);
    EXPECT_THAT(journal.events,
                ElementsAre("first:init", "first:execute", "third:init", "third:execute",
                            "first:update@0.50", "third:update@0.50"));
}

TEST_F(RuntimeTest, InjectsEachTaskOnceBeforeItsInitialise) {
    graph::Runtime runtime(log, [this](graph::Task& task) {
        journal.events.push_back(dynamic_cast<Probe*>(&task) != nullptr ? "inject probe"
                                                                        : "inject other");
    });
    // EndAfter 0 ends the probe in execute, and the transition leads from A back to A. Two ticks
    // therefore execute and stop it twice, while injection and init appear once.
    graph::GraphAsset graph = Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a", "EndAfter": 0}}],
         "transitions": [{"to": "A", "when": "finished"}]}]})");
    graph::Owner owner(runtime, agent, blackboard);
    owner.SwitchGraph(graph);
    runtime.Tick(0.1F);
    runtime.Tick(0.1F);
    EXPECT_THAT(journal.events, ElementsAre("inject probe", "a:init", "a:execute", "a:stop",
                                            "a:execute", "a:stop"));
}

TEST_F(RuntimeTest, AnInjectionFailureIsTheTasksInitialiseError) {
    // The exception must not leave Tick: its text becomes the end of the logged error, and the
    // state takes its "failed" transition. The probe's own initialise is never reached, so the
    // journal stays empty.
    graph::Runtime runtime(
        log, [](graph::Task&) { throw std::runtime_error("No binding for Contexts"); });
    graph::GraphAsset graph = Load("Guest", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"task": "Probe", "params": {"Id": "a"}}],
         "transitions": [{"to": "Failed", "when": "failed"}]},
        {"name": "Failed"}]})");
    graph::Owner owner(runtime, agent, blackboard);
    owner.SwitchGraph(graph);
    runtime.Tick(0.1F);
    runtime.Tick(0.1F);
    EXPECT_EQ(owner.currentStateName(), "Failed");
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre("Graph \"Guest\", state \"A\", task \"Probe\" failed to "
                                        "initialise: No binding for Contexts"));
}

TEST_F(RuntimeTest, OwnersThatLeaveBetweenTicksKeepTheOthersInCreationOrder) {
    graph::Runtime runtime(log);
    std::vector<graph::GraphAsset> graphs;
    for (int i = 0; i < 7; ++i) {
        graphs.push_back(Probing("o" + std::to_string(i)));
    }
    std::vector<std::unique_ptr<graph::Owner>> owners;
    for (int i = 0; i < 6; ++i) {
        owners.push_back(std::make_unique<graph::Owner>(runtime, agent, blackboard));
        owners.back()->SwitchGraph(graphs[i]);
    }
    // Enough leave that the runtime's list is compacted; one joins afterwards.
    for (int gone : {1, 4, 2, 0}) {
        // The reset empties the slot but keeps it, so owners[5] below is still "o5". Left are o3
        // and o5, and o6 joins behind them.
        owners[gone].reset();
    }
    owners.push_back(std::make_unique<graph::Owner>(runtime, agent, blackboard));
    owners.back()->SwitchGraph(graphs[6]);
    EXPECT_EQ(runtime.ownerCount(), 3U);
    runtime.Tick(0.5F);
    // Its probe is already running, so destruction stops it at once, and "o5:stop" comes before
    // the updates of the second tick.
    owners[5].reset();
    runtime.Tick(0.5F);
    EXPECT_THAT(journal.events,
                ElementsAre("o3:init", "o3:execute", "o5:init", "o5:execute", "o6:init",
                            "o6:execute", "o5:stop", "o3:update@0.50", "o6:update@0.50"));
    EXPECT_EQ(runtime.ownerCount(), 2U);
}

TEST_F(RuntimeTest, AnOwnerDestroyedDuringATickIsNotTickedAgain) {
    graph::TaskRegistry registry = ProbeRegistry();
    registry.Register<DestroyOther>("DestroyOther");
    graph::GraphAsset killer = graph::GraphAsset::FromJson(
        "Killer",
        nlohmann::json::parse(
            R"({"start": "A", "states": [{"name": "A", "actions": [{"task": "DestroyOther"}]}]})"),
        registry);
    graph::GraphAsset victimGraph = Probing("victim");
    graph::Runtime runtime(log);
    // Creation order matters: this owner is ticked first and destroys the other one in the middle
    // of the runtime's pass. The victim's probe has not run yet, so there is no stop to log
    // either.
    graph::Owner owner(runtime, agent, blackboard);
    auto victim = std::make_unique<graph::Owner>(runtime, agent, blackboard);
    DestroyOther::victim = &victim;
    owner.SwitchGraph(killer);
    victim->SwitchGraph(victimGraph);
    runtime.Tick(0.1F);
    runtime.Tick(0.1F);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(runtime.ownerCount(), 1U);
    EXPECT_THAT(journal.events, IsEmpty());
}

TEST_F(RuntimeTest, AnAgentThatIsGoingAwayIsNotTicked) {
    struct Dying : graph::Agent {
        bool alive = true;
        bool isAlive() const override { return alive; }
    } dying;
    graph::GraphAsset graph = Probing("a");
    graph::Runtime runtime(log);
    graph::Owner owner(runtime, dying, blackboard);
    owner.SwitchGraph(graph);
    runtime.Tick(0.1F);
    // Nobody tells the owner or the runtime, so the agent has to be asked again in each tick. The
    // graph is passed over and not stopped: neither an update nor a stop is logged.
    dying.alive = false;
    runtime.Tick(0.1F);
    EXPECT_THAT(journal.events, ElementsAre("a:init", "a:execute"));
}

TEST_F(RuntimeTest, OwnersMayOutliveTheRuntime) {
    graph::GraphAsset graph = Probing("a");
    auto runtime = std::make_unique<graph::Runtime>(log);
    graph::Owner owner(*runtime, agent, blackboard);
    owner.SwitchGraph(graph);
    // The owner is also destroyed after the runtime, at the end of the test, so its destructor
    // must cope with having no runtime to leave.
    runtime.reset();
    owner.Tick(0.1F);  // still runs when ticked directly
    EXPECT_THAT(journal.events, ElementsAre("a:init", "a:execute"));
}

}  // namespace
}  // namespace graph_test
