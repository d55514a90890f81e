/*
 * Checks that tasks named in a graph are handed the services they state, taken from a dependency
 * container, before they initialise. Each test binds services, then Run() plays a one-action graph
 * on a fresh runtime and owner; the tasks write what they got to the shared journal, and failures
 * land in the recording log. Registry and containers live as long as the fixture, so registrations
 * and bindings carry over from one run to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graph/container_task_registry.hpp"
#include "probe_tasks.hpp"

namespace graph_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Contexts {
    std::string name = "contexts";
};
struct Point {
    float x = 0.0F;
};

// Needs the contexts and the scene's exit point, as tavern tasks state their services.
class NeedsServices : public graph::ActionTask {
public:
    using ConstructDeps = di::Deps<Contexts, di::Named<Point, "OutPoint">>;
    // Keeps addresses, not copies, so both services must outlive the task.
    void Construct(Contexts& contexts, Point& outPoint) {
        contexts_ = &contexts;
        outPoint_ = &outPoint;
    }

protected:
    // Reads both pointers unchecked, so it relies on Construct() having run first. std::to_string
    // prints six decimals: an x of 3 gives "contexts 3.000000".
    std::optional<std::string> OnInitialise() override {
        CurrentJournal().events.push_back(contexts_->name + " " + std::to_string(outPoint_->x));
        return std::nullopt;
    }

private:
    Contexts* contexts_ = nullptr;
    Point* outPoint_ = nullptr;
};

// A subclass that states nothing itself still gets its base's services.
class InheritsServices : public NeedsServices {};

// Tells whether its service was filled in.
class LateServices : public graph::ActionTask {
public:
    using ConstructDeps = di::Deps<Contexts>;
    void Construct(Contexts& contexts) { contexts_ = &contexts; }

protected:
    std::optional<std::string> OnInitialise() override {
        CurrentJournal().events.push_back(contexts_ != nullptr ? "injected" : "not injected");
        return std::nullopt;
    }

private:
    Contexts* contexts_ = nullptr;
};

class ContainerTaskRegistryTest : public ::testing::Test {
protected:
    ContainerTaskRegistryTest() {
        SetJournal(&journal);
        registry.Register<NeedsServices>("NeedsServices");
        registry.Register<InheritsServices>("InheritsServices");
        registry.Register<Probe>("Probe");
    }
    ~ContainerTaskRegistryTest() override { SetJournal(nullptr); }

    // Splices the task name into the JSON unescaped, so it must hold no quotes. If the action
    // fails, state A moves on to Failed. The locals are destroyed in reverse order, the owner
    // before the runtime and the asset it uses.
    void Run(const std::string& task) {
        graph::GraphAsset asset = graph::GraphAsset::FromJson(
            "Guest", nlohmann::json::parse(R"({"start": "A", "states": [{"name": "A", "actions": [
                {"task": ")" + task + R"("}], "transitions": [{"to": "Failed", "when": "failed"}]},
                {"name": "Failed"}]})"),
            registry);
        graph::Runtime runtime(log, registry.InjectorFor(container));
        graph::Owner owner(runtime, agent, blackboard);
        owner.SwitchGraph(asset);
        runtime.Tick(0.1F);
        runtime.Tick(0.1F);
        finalState = owner.currentStateName();
        owner.ClearGraph();
    }

    Journal journal;
    RecordingLog log;
    graph::Agent agent;
    graph::Blackboard blackboard;
    graph::ContainerTaskRegistry registry;
    di::Container project;
    // Run() injects from this child, so bindings made in project are found only through the parent
    // pointer. Being declared first, project outlives it.
    di::Container container{&project};
    Contexts contexts;
    Point outPoint{3.0F};
    std::string finalState;
};

TEST_F(ContainerTaskRegistryTest, FillsTheServicesATaskStatesFromTheContainerChain) {
    project.Bind<Contexts>().FromInstance(contexts);
    project.Bind<Point>().WithId("OutPoint").FromInstance(outPoint);
    Run("NeedsServices");
    Run("InheritsServices");
    Run("Probe");  // states nothing
    EXPECT_THAT(journal.events, ElementsAre("contexts 3.000000", "contexts 3.000000", "probe:init",
                                            "probe:execute", "probe:update@0.10", "probe:stop"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ContainerTaskRegistryTest, AMissingServiceFailsTheTaskWithTheContainersError) {
    project.Bind<Contexts>().FromInstance(contexts);
    Run("NeedsServices");
    EXPECT_EQ(finalState, "Failed");
    // The missing Point stops the task before OnInitialise(), so nothing is noted.
    EXPECT_TRUE(journal.events.empty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("task \"NeedsServices\" failed to initialise: "
                                                  "No binding for graph_test::")));
}

TEST_F(ContainerTaskRegistryTest, AClassGivenItsServicesAfterItsTasksRanGetsThemFromThenOn) {
    project.Bind<Contexts>().FromInstance(contexts);
    // The qualified call picks the base class's Register(), which leaves the services out.
    // Registering the class again under another name supplies them for the class, not the name, so
    // "PlainLate" is injected on its second run.
    registry.TaskRegistry::Register<LateServices>("PlainLate");
    Run("PlainLate");
    registry.Register<LateServices>("Late");
    Run("PlainLate");
    EXPECT_THAT(journal.events, ElementsAre("not injected", "injected"));
}

}  // namespace
}  // namespace graph_test
