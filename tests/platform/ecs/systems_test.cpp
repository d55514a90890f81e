#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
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

// A list counting its runs, to tell when an outer list passes it over.
class CountedList : public ecs::Systems {
public:
    void Execute() override {
        ++runs;
        Systems::Execute();
    }
    int runs = 0;
};

// Fails its next run once told to.
class FailingOnce : public ecs::IExecuteSystem {
public:
    void Execute() override {
        if (fail) {
            fail = false;
            throw std::runtime_error("failed");
        }
    }
    ecs::PendingFlag* pendingFlag() override { return &pending; }
    bool fail = false;
    ecs::PendingFlag pending{false};
};

// A list whose systems are all idle is passed over like an idle system, two levels down too;
// what an entry collects raises it, in time for the same pass when an earlier system of the
// outer list collected it, else for the next.
TEST(SystemsTest, AListOfIdleSystemsIsPassedOverUntilAnEntryCollects) {
    calls.clear();
    TestContext context;
    Namer namer;
    NamedBatches inner(context, "inner");
    CountedList middle;
    CountedList nested;
    nested.Add(inner);
    middle.Add(nested);
    ecs::Systems systems;
    systems.Add(namer).Add(middle);

    systems.Execute();  // the reactive system starts flagged
    systems.Execute();
    EXPECT_EQ(nested.runs, 1);
    EXPECT_EQ(middle.runs, 1);

    namer.next = context.CreateEntity();
    systems.Execute();
    systems.Execute();
    context.CreateEntity()->AddName("outside");
    systems.Execute();
    systems.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"inner:n1", "inner:outside"}));
    EXPECT_EQ(nested.runs, 3);
    EXPECT_EQ(middle.runs, 3);
}

// A list cannot tell it is idle while it holds a system without a flag, or one whose flag
// another list keeps; and a pass cut short by an error leaves the rest to the next run.
TEST(SystemsTest, AListStaysRaisedForEntriesItCannotTellIdleAndAfterAnError) {
    calls.clear();
    TestContext context;
    ExecuteAndCleanup unflagged("unflagged");
    NamedBatches elsewhere(context, "elsewhere");
    ecs::Systems holder;
    holder.Add(elsewhere);
    for (ecs::ISystem* entry : std::initializer_list<ecs::ISystem*>{&unflagged, &elsewhere}) {
        CountedList nested;
        nested.Add(*entry);
        ecs::Systems systems;
        systems.Add(nested);
        systems.Execute();
        systems.Execute();
        EXPECT_EQ(nested.runs, 2);
    }

    FailingOnce failing;
    NamedBatches after(context, "after");
    CountedList nested;
    nested.Add(failing).Add(after);
    ecs::Systems systems;
    systems.Add(nested);
    systems.Execute();
    calls.clear();
    failing.fail = true;
    failing.pending.Set(true);
    context.CreateEntity()->AddName("waiting");
    EXPECT_THROW(systems.Execute(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    systems.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"after:waiting"}));
}

// A system may outlive the lists holding it, and a list its systems: raising or destroying
// what is left stays harmless.
TEST(SystemsTest, SystemsAndTheirListsMayGoInEitherOrder) {
    calls.clear();
    TestContext context;
    NamedBatches survivor(context, "survivor");
    auto outer = std::make_unique<ecs::Systems>();
    auto nested = std::make_unique<ecs::Systems>();
    nested->Add(survivor);
    outer->Add(*nested);
    nested.reset();
    context.CreateEntity()->AddName("a");
    outer.reset();
    context.CreateEntity()->AddName("b");
    survivor.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"survivor:a", "survivor:b"}));

    auto gone = std::make_unique<NamedBatches>(context, "gone");
    CountedList list;
    list.Add(*gone);
    ecs::Systems systems;
    systems.Add(list);
    systems.Execute();
    gone.reset();
    context.CreateEntity()->AddName("c");
    systems.Execute();
    EXPECT_EQ(list.runs, 1);
}

}  // namespace
}  // namespace ecs_test
