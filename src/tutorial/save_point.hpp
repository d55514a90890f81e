#pragma once

#include <string>

#include "platform/di/deps.hpp"
#include "tutorial/tutorial_task_bases.hpp"

class Contexts;
namespace Analytics {
class IEventLogger;
}
namespace engine {
class Engine;
}

namespace Tutorial {

// Passes a save point: records the state on the local player (where a restart resumes),
// reports the step to analytics ("tutorial") and counts it in "TutorialStep".
class SavePoint : public TutorialActionBase {
public:
    static constexpr const char* CounterKey = "TutorialStep";

    std::string StateName;

    using ConstructDeps = di::Deps<Contexts, Analytics::IEventLogger, engine::Engine>;
    void Construct(Contexts& contexts, Analytics::IEventLogger& eventLogger,
                   engine::Engine& engine);
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;

private:
    Contexts* _contexts = nullptr;
    Analytics::IEventLogger* _eventLogger = nullptr;
    engine::Engine* _engine = nullptr;
};

// Reports one step of a further tutorial ("soft_tutorial").
class LogStep : public TutorialActionBase {
public:
    std::string TutorialName;
    std::string StepName;
    int Step = 0;

    using ConstructDeps = di::Deps<Analytics::IEventLogger>;
    void Construct(Analytics::IEventLogger& eventLogger) { _eventLogger = &eventLogger; }
    void ReadParameters(graph::Parameters& params) override;

protected:
    void OnExecute() override;

private:
    Analytics::IEventLogger* _eventLogger = nullptr;
};

}  // namespace Tutorial
