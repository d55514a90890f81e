/*
 * Runs two graph tasks that report tutorial progress to analytics and end within the same call.
 * SavePoint also writes to the local player: it stores the state name, reads the step counter,
 * reports it and stores it raised by one.
 */
#include "tutorial/save_point.hpp"

#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "platform/engine/engine.hpp"
#include "platform/graph/parameters.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tutorial/tutorial_storage.hpp"

namespace Tutorial {

void SavePoint::Construct(Contexts& contexts, Analytics::IEventLogger& eventLogger,
                          engine::Engine& engine) {
    _contexts = &contexts;
    _eventLogger = &eventLogger;
    _engine = &engine;
}

void SavePoint::ReadParameters(graph::Parameters& params) {
    params.Read("StateName", StateName);
}

void SavePoint::OnExecute() {
    PlayerEntity* player = _contexts->player().localEntity();
    if (player == nullptr) {
        // With no local player nothing is stored or reported, and the task ends as a failure.
        EndAction(false);
        return;
    }
    player->ReplaceSafePointState(StateName);
    // An absent or unreadable counter gives 0, so the first pass reports step 0 and stores 1, and
    // the next reports 1 and stores 2.
    const int step = ReadTutorialCounter(*player, CounterKey, _engine->log());
    _eventLogger->LogEvent("tutorial",
                           Analytics::EventParameters{{"step_name", StateName}, {"step", step}});
    player->SetStorageValue(CounterKey, step + 1);
    EndAction(true);
}

void LogStep::ReadParameters(graph::Parameters& params) {
    params.Read("TutorialName", TutorialName);
    params.Read("StepName", StepName);
    params.Read("Step", Step);
}

void LogStep::OnExecute() {
    _eventLogger->LogEvent(
        "soft_tutorial",
        Analytics::EventParameters{
            {"tutorial_name", TutorialName}, {"step_name", StepName}, {"step", Step}});
    EndAction(true);
}

}  // namespace Tutorial
