#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/graph/agent.hpp"
#include "platform/graph/blackboard.hpp"
#include "platform/graph/graph_asset.hpp"
#include "platform/graph/log_sink.hpp"
#include "platform/graph/owner.hpp"
#include "platform/graph/parameters.hpp"
#include "platform/graph/runtime.hpp"
#include "platform/graph/task_registry.hpp"

namespace graph_test {

// What the probe tasks did, in order, and the switches the test flips for them. Tasks are
// made by the registry without arguments, so they reach the journal of the running test
// through this one pointer.
struct Journal {
    std::vector<std::string> events;
    std::map<std::string, bool> flags;
    graph::Owner* owner = nullptr;
    // The graph a probe with SwitchOnStop switches its owner to; none: it clears the owner.
    const graph::GraphAsset* switchTo = nullptr;
};
Journal& CurrentJournal();
void SetJournal(Journal* journal);

enum class Outcome { Success, Failure };
enum class Step { None, Execute, Update };

// An action that logs its steps as "<Id>:<step>". It ends with `Outcome` when the elapsed
// time reaches `EndAfter` (0 ends in execute, negative never ends); it can fail to
// initialise, throw in a step, clear its own owner, or, when stopped, switch or clear it.
class Probe : public graph::ActionTask {
public:
    std::string Id = "probe";
    float EndAfter = -1.0F;
    Outcome End = Outcome::Success;
    std::string InitError;
    Step ThrowIn = Step::None;
    bool ClearOwner = false;
    bool SwitchOnStop = false;

    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override;
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;

private:
    void EndWhenDue();
};

// An action that records the value of its bindable `Duration` each time it runs.
class ReadDuration : public graph::ActionTask {
public:
    graph::BindableFloat Duration;
    void ReadParameters(graph::Parameters& params) override { params.Read("Duration", Duration); }

protected:
    void OnExecute() override;
};

// A condition that answers the journal flag `Flag` and logs "<Flag>:check".
class FlagSet : public graph::ConditionTask {
public:
    std::string Flag;
    std::string InitError;
    void ReadParameters(graph::Parameters& params) override;

protected:
    std::optional<std::string> OnInitialise() override;
    bool OnCheck() override;
};

// Every parameter kind, for the reading tests.
class AllKinds : public graph::ActionTask {
public:
    bool Flag = false;
    int Count = 7;
    float Speed = 0.0F;
    double Amount = 0.0;
    std::string Name = "default";
    Outcome Mood = Outcome::Success;
    graph::BindableFloat Duration;
    glm::vec3 Rotation{0.0F};
    void ReadParameters(graph::Parameters& params) override;
};

graph::TaskRegistry ProbeRegistry();

class RecordingLog : public graph::LogSink {
public:
    void Log(graph::LogLevel level, std::string_view message) override;
    std::vector<std::string> errors;
    std::vector<std::string> all;
};

class StateRecorder : public graph::StateListener {
public:
    void OnStateEnter(const graph::State& state) override {
        events.push_back("enter " + state.name);
    }
    void OnStateUpdate(const graph::State& state) override {
        events.push_back("update " + state.name);
    }
    void OnStateExit(const graph::State& state) override { events.push_back("exit " + state.name); }
    std::vector<std::string> events;
};

graph::GraphAsset Load(const std::string& name, const std::string& json);

}  // namespace graph_test
