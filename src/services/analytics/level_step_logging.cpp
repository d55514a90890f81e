/*
 * Watches build commands and player ranks through two group observers and turns their updates into
 * analytics events. Construct stores the context and the logger before it subscribes, since both
 * handlers use them. The handlers check the entity again before reading it.
 */
#include "services/analytics/level_step_logging.hpp"

#include <string>

#include "frame/group_observer_extensions.hpp"
#include "gen/contexts.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "tavern/placement_point.hpp"

namespace Analytics {

void LevelStepLogging::Construct(Contexts& contexts, IEventLogger& eventLogger) {
    _contexts = &contexts;
    _eventLogger = &eventLogger;
    using Common::GroupObserverExtensions;
    // Only commands that carry both the placement and Success match, so a build that did not
    // succeed is not reported.
    _built = GroupObserverExtensions::CreateUpdateObserver(
        contexts.command(),
        CommandMatcher::AllOf({CommandMatcher::BuildPlacement(), CommandMatcher::Success()}));
    _built->Subscribe([this](CommandEntity* command) { LogLevelStep(*command); }, lifetime());
    // A player marked Loaded stays outside this group, so a restored rank is not reported while
    // that mark is present.
    _ranked = GroupObserverExtensions::CreateUpdateObserver(
        contexts.player(),
        PlayerMatcher::AllOf({PlayerMatcher::Rank()}).NoneOf({PlayerMatcher::Loaded()}));
    _ranked->Subscribe([this](PlayerEntity* player) { LogLevel(*player); }, lifetime());
}

// Dropping the observers ends the watching along with the component.
void LevelStepLogging::OnDestroy() {
    _built.reset();
    _ranked.reset();
}

void LevelStepLogging::LogLevelStep(const CommandEntity& command) {
    if (!command.hasBuildPlacement() || command.buildPlacement()->Target == nullptr) {
        return;
    }
    const PlacementPoint& point = *command.buildPlacement()->Target;
    const PlayerEntity* local = _contexts->player().localEntity();
    // Without a local player or a rank the step is still reported, with level 0.
    const int rank = local != nullptr && local->hasRank() ? local->rank()->Value : 0;
    // The segment index picks the name: 0 and 1 give "main", 2 and above give "kitchen".
    _eventLogger->LogEvent(
        "level_step",
        EventParameters{{"level_number", rank},
                        {"level_name", std::string(point.SegmentIndex() > 1 ? "kitchen" : "main")},
                        {"level_sub", point.StepIndex()},
                        {"level_sub_name", point.name()}});
}

void LevelStepLogging::LogLevel(const PlayerEntity& player) {
    if (!player.isEnabled() || !player.hasRank()) {
        return;
    }
    _eventLogger->LogEvent("level", EventParameters{{"level_number", player.rank()->Value},
                                                    {"level_name", std::string("main")}});
}

}  // namespace Analytics
