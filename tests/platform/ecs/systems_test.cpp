#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/systems.hpp"
#include "test_context.hpp"

namespace ecs_test {
namespace {

std::vector<std::string> calls;

class ExecuteAndCleanup : public ecs::IExecuteSystem, public ecs::ICleanupSystem {
public:
    explicit ExecuteAndCleanup(std::string name) : name_(std::move(name)) {}
    void Execute() override { calls.push_back(name_ + ".Execute"); }
    void Cleanup() override { calls.push_back(name_ + ".Cleanup"); }

private:
    std::string name_;
};

class AllPhases : public ecs::IInitializeSystem,
                  public ecs::IExecuteSystem,
                  public ecs::ICleanupSystem,
                  public ecs::ITearDownSystem {
public:
    void Initialize() override { calls.push_back("all.Initialize"); }
    void Execute() override { calls.push_back("all.Execute"); }
    void Cleanup() override { calls.push_back("all.Cleanup"); }
    void TearDown() override { calls.push_back("all.TearDown"); }
};

class NoPhase : public ecs::ISystem {};

TEST(SystemsTest, ObjectsJoinEachPhaseListTheySupportInOrder) {
    calls.clear();
    ExecuteAndCleanup first("first");
    auto nested = std::make_shared<ecs::Systems>();
    nested->Add(std::make_shared<ExecuteAndCleanup>("inner"));
    NoPhase none;

    ecs::Systems systems;
    systems.Add(first).Add(std::make_shared<AllPhases>()).Add(none).Add(nested).Add(first);
    systems.Initialize();
    systems.Execute();
    systems.Cleanup();
    systems.TearDown();
    EXPECT_EQ(calls, (std::vector<std::string>{"all.Initialize", "first.Execute", "all.Execute",
                                               "inner.Execute", "first.Execute", "first.Cleanup",
                                               "all.Cleanup", "inner.Cleanup", "first.Cleanup",
                                               "all.TearDown"}));
}

// Reacts to names; `name` tells its batches apart in `calls`. With `everyRun` it also notes
// every run of its own, as a system doing more than its batch would.
class NamedBatches : public ecs::ReactiveSystem<TestEntity> {
public:
    NamedBatches(TestContext& context, std::string name, bool everyRun = false)
        : ReactiveSystem(context.CreateCollector(ecs::Matcher::AllOf({Name}))),
          name_(std::move(name)),
          everyRun_(everyRun) {}

    void Execute() override {
        if (everyRun_) {
            calls.push_back(name_ + ".run");
        }
        ReactiveSystem::Execute();
    }
    ecs::PendingFlag* pendingFlag() override {
        return everyRun_ ? nullptr : ReactiveSystem::pendingFlag();
    }

protected:
    bool Filter(TestEntity*) override { return true; }
    void Execute(std::vector<TestEntity*>& entities) override {
        for (TestEntity* entity : entities) {
            calls.push_back(name_ + ":" + entity->name().value);
        }
    }

private:
    std::string name_;
    bool everyRun_;
};

// Names the entity it is given on its next run.
class Namer : public ecs::IExecuteSystem {
public:
    void Execute() override {
        if (next != nullptr) {
            next->AddName("n" + std::to_string(++named));
            next = nullptr;
        }
    }
    TestEntity* next = nullptr;
    int named = 0;
};

// A reactive system idle since its last run is not called, yet it still handles what an
// earlier system of the same run collected for it, and a later one's gathering waits for the
// next run; a system doing more than its batch runs every time.
TEST(SystemsTest, IdleReactiveSystemsStillSeeWhatIsCollectedBeforeTheirTurn) {
    calls.clear();
    TestContext context;
    NamedBatches before(context, "before");
    NamedBatches every(context, "every", true);
    Namer namer;
    NamedBatches after(context, "after");
    auto nested = std::make_shared<ecs::Systems>();
    NamedBatches inner(context, "inner");
    nested->Add(inner);

    ecs::Systems systems;
    systems.Add(before).Add(every).Add(namer).Add(after).Add(nested);
    systems.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"every.run"}));

    calls.clear();
    namer.next = context.CreateEntity();
    systems.Execute();
    systems.Execute();
    systems.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"every.run", "after:n1", "inner:n1", "before:n1",
                                               "every.run", "every:n1", "every.run"}));
}

// The first list a reactive system joins keeps its flag, which its collector goes on raising;
// a later list reads the same flag, still there once the first list is gone.
TEST(SystemsTest, AReactiveSystemInTwoListsIsRunByBothAfterTheFirstIsGone) {
    calls.clear();
    TestContext context;
    Namer namer;
    NamedBatches batches(context, "batches");
    auto first = std::make_unique<ecs::Systems>();
    first->Add(batches);
    ecs::Systems second;
    second.Add(namer).Add(batches);

    namer.next = context.CreateEntity();
    second.Execute();  // names it, then the batch runs
    first->Execute();  // nothing new
    namer.next = context.CreateEntity();
    namer.Execute();
    first->Execute();
    first.reset();
    namer.next = context.CreateEntity();
    second.Execute();
    second.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"batches:n1", "batches:n2", "batches:n3"}));
}

}  // namespace
}  // namespace ecs_test
