/*
 * Checks how a graph instance creates, places and destroys the tasks of a graph, without ticking
 * it. Counted actions keep static tallies of constructions and live objects and can be told to
 * throw, while an over-aligned condition tests placement. The tallies are shared by the whole
 * program, so a test that uses them must reset them after loading the graph and before building an
 * instance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/graph/agent.hpp"
#include "platform/graph/blackboard.hpp"
#include "platform/graph/graph_asset.hpp"
#include "platform/graph/graph_instance.hpp"
#include "platform/graph/task_registry.hpp"

namespace {

// Counts the tasks alive, and makes the construction numbered `failAt` (from 1) throw.
struct Census {
    static inline int alive = 0;
    static inline int made = 0;
    // Zero switches the failure off, because the count is raised before it is compared and so
    // starts at 1.
    static inline int failAt = 0;
};

class Counted : public graph::ActionTask {
public:
    Counted() {
        // The throw comes before the live count is raised. C++ runs no destructor for an object
        // whose constructor threw, so counting it first would leave the tally one too high.
        if (++Census::made == Census::failAt) {
            throw std::runtime_error("no room for another task");
        }
        ++Census::alive;
    }
    ~Counted() override { --Census::alive; }
};

// A task whose members need more than the usual alignment.
class Wide : public graph::ConditionTask {
public:
    // The aligned member raises the alignment of the whole class to at least 64, which is what the
    // address check below relies on.
    alignas(64) std::uint8_t lane[64] = {};

protected:
    bool OnCheck() override { return false; }
};

// Gives three Counted actions, two in A and one in B, and a Wide condition in each state. A's
// second transition has an end guard and so no condition task.
graph::GraphAsset Load() {
    graph::TaskRegistry registry;
    registry.Register<Counted>("Counted");
    registry.Register<Wide>("Wide");
    return graph::GraphAsset::FromJson("Census", nlohmann::json::parse(R"({"start": "A",
        "states": [
          {"name": "A", "actions": [{"task": "Counted"}, {"task": "Counted"}],
           "transitions": [{"to": "B", "condition": {"task": "Wide"}},
                           {"to": "B", "when": "finished"}]},
          {"name": "B", "actions": [{"task": "Counted"}],
           "transitions": [{"to": "A", "condition": {"task": "Wide"}}]}]})"),
                                       registry);
}

TEST(GraphInstanceTest, EachStateReachesItsOwnTasksAlignedAsTheirClassesNeed) {
    const graph::GraphAsset asset = Load();
    graph::Agent agent;
    graph::Blackboard blackboard;
    const graph::GraphInstance instance(asset, agent, blackboard);
    const graph::State& a = asset.states()[0];
    const graph::State& b = asset.states()[1];
    EXPECT_NE(&instance.action(a, 0), &instance.action(a, 1));
    EXPECT_NE(&instance.action(a, 1), &instance.action(b, 0));
    EXPECT_EQ(instance.condition(a, 1), nullptr);  // guarded by the actions' end
    ASSERT_NE(instance.condition(a, 0), nullptr);
    ASSERT_NE(instance.condition(b, 0), nullptr);
    EXPECT_NE(instance.condition(a, 0), instance.condition(b, 0));
    for (const graph::ConditionTask* wide : {instance.condition(a, 0), instance.condition(b, 0)}) {
        // The remainder is 0 just when the address is a multiple of the class's alignment.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % alignof(Wide), 0U);
        EXPECT_EQ(&wide->agent(), &agent);
    }
}

TEST(GraphInstanceTest, ATaskThatCannotBeMadeTakesDownOnlyTheTasksMadeBeforeIt) {
    const graph::GraphAsset asset = Load();  // made each task once to check the graph
    graph::Agent agent;
    graph::Blackboard blackboard;
    Census::alive = 0;
    Census::made = 0;
    {
        const graph::GraphInstance instance(asset, agent, blackboard);
        // All three actions exist as soon as the instance does, B's included, although no state
        // has been entered.
        EXPECT_EQ(Census::alive, 3);
    }
    EXPECT_EQ(Census::alive, 0);
    for (const int failAt : {1, 2, 3}) {
        // With failAt at 3, two actions are alive when the third throws, and both must be
        // destroyed to get back to 0. The count restarts each round so that the number refers to
        // this instance's constructions.
        Census::made = 0;
        Census::failAt = failAt;
        EXPECT_THROW(graph::GraphInstance(asset, agent, blackboard), std::runtime_error);
        EXPECT_EQ(Census::alive, 0) << "failing at task " << failAt;
    }
    // The value is static, so leaving it at 3 could make a graph loaded by a later test throw.
    Census::failAt = 0;
}

}  // namespace
