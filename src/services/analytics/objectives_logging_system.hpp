#pragma once

#include <memory>
#include <string>

#include "frame/group_update_observer.hpp"
#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "gen/command.hpp"
#include "gen/objective.hpp"
#include "platform/di/deps.hpp"
#include "platform/ecs/system.hpp"

class Contexts;

namespace Analytics {

class IEventLogger;

// Reports the objectives' milestones as "quest" events: a new objective ("available", then
// "start"), a completed one ("complete") and a taken reward ("finish"). The observers' calls
// run in the Late layer and read the state of that moment.
class ObjectivesLoggingSystem : public ecs::IInitializeSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts, IEventLogger>;
    ObjectivesLoggingSystem(Contexts& contexts, IEventLogger& eventLogger);

    void Initialize() override;

    // The local player's rank, 0 without one.
    int LevelNumber() const;

private:
    void LogQuest(const ObjectiveEntity& objective, const std::string& status);

    Contexts& _contexts;
    IEventLogger& _eventLogger;
    std::unique_ptr<Common::GroupUpdateObserver<CommandEntity>> _rewardTaken;
    std::unique_ptr<Common::GroupUpdateObserver<ObjectiveEntity>> _started;
    std::unique_ptr<Common::GroupUpdateObserver<ObjectiveEntity>> _completed;
};

}  // namespace Analytics

TAVERN_REGISTER_SYSTEM(Analytics::ObjectivesLoggingSystem);
