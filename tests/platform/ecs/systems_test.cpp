#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/systems.hpp"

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

}  // namespace
}  // namespace ecs_test
