/*
 * Follows objectives and reward commands through three update observers and reports each milestone
 * as a "quest" event. Initialize creates the observers and the system owns them, so they live as
 * long as it does. Every handler ends in LogQuest, which checks the entity, adds the player's
 * current rank and sends the event; the milestones differ only in the status text.
 */
#include "services/analytics/objectives_logging_system.hpp"

#include "frame/group_observer_extensions.hpp"
#include "gen/contexts.hpp"
#include "gen/player.hpp"
#include "model/assets/objective_scriptable_entity.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace Analytics {

ObjectivesLoggingSystem::ObjectivesLoggingSystem(Contexts& contexts, IEventLogger& eventLogger)
    : _contexts(contexts), _eventLogger(eventLogger) {}

void ObjectivesLoggingSystem::Initialize() {
    using Common::GroupObserverExtensions;
    // The finish is taken from the successful command rather than from the objective, so a refused
    // reward reports nothing.
    _rewardTaken = GroupObserverExtensions::CreateUpdateObserver(
        _contexts.command(),
        CommandMatcher::AllOf({CommandMatcher::Player(), CommandMatcher::TakeObjectiveReward(),
                               CommandMatcher::Success()}));
    _rewardTaken->Subscribe([this](CommandEntity* command) {
        // A command may carry no objective, and then there is nothing to name in the event.
        if (const ObjectiveEntity* objective = command->takeObjectiveReward()->Entity) {
            LogQuest(*objective, "finish");
        }
    });
    // Asset and Index are part of the matcher because LogQuest needs both to fill the event.
    _started = GroupObserverExtensions::CreateUpdateObserver(
        _contexts.objective(),
        ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Index(),
                                 ObjectiveMatcher::Player(), ObjectiveMatcher::Init()}));
    // One update gives two events, and their order matters to whoever reads them as a sequence:
    // "available" comes before "start".
    _started->Subscribe([this](ObjectiveEntity* objective) {
        LogQuest(*objective, "available");
        LogQuest(*objective, "start");
    });
    _completed = GroupObserverExtensions::CreateUpdateObserver(
        _contexts.objective(),
        ObjectiveMatcher::AllOf({ObjectiveMatcher::Asset(), ObjectiveMatcher::Index(),
                                 ObjectiveMatcher::Player(), ObjectiveMatcher::Complete()}));
    _completed->Subscribe([this](ObjectiveEntity* objective) { LogQuest(*objective, "complete"); });
}

// The rank is looked up on each call, so an event carries the rank at the time of logging: a
// player at rank 3 gives 3, even if the objective began at rank 2.
int ObjectivesLoggingSystem::LevelNumber() const {
    const PlayerEntity* player = _contexts.player().localEntity();
    return player != nullptr && player->hasRank() ? player->rank()->Value : 0;
}

void ObjectivesLoggingSystem::LogQuest(const ObjectiveEntity& objective,
                                       const std::string& status) {
    // The observers read the entity when their call runs: a reward taken in the same frame
    // may have destroyed what the objective named.
    if (!objective.isEnabled() || !objective.hasAsset() || !objective.hasIndex()) {
        return;
    }
    const ObjectiveScriptableEntity* asset = objective.asset()->Value;
    // An objective whose asset pointer is null is still reported, with an empty quest name. The
    // quest type and level name are the same for every objective.
    _eventLogger.LogEvent("quest",
                          EventParameters{{"quest_name", asset != nullptr ? asset->RawId() : ""},
                                          {"status", status},
                                          {"quest_type", std::string("main")},
                                          {"quest_number", objective.index()->Value},
                                          {"level_number", LevelNumber()},
                                          {"level_name", std::string("main")}});
}

}  // namespace Analytics
