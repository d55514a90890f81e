#pragma once

#include <vector>

#include "gen/objective.hpp"
#include "platform/ecs/matcher.hpp"
#include "platform/ecs/reactive_system.hpp"

namespace Objectives::Systems {

// A set-up step of new objectives: collects the objectives that come to match `matcher`,
// keeps those that still match, and sets up each in turn.
class MatchedObjectiveSystem : public ecs::ReactiveSystem<ObjectiveEntity> {
public:
    using ReactiveSystem::Execute;

protected:
    MatchedObjectiveSystem(ecs::Context<ObjectiveEntity>& context, const ecs::Matcher& matcher)
        : ReactiveSystem(context.CreateCollector(matcher)), _matcher(matcher) {}

    virtual void SetUp(ObjectiveEntity& objective) = 0;

private:
    bool Filter(ObjectiveEntity* entity) final {
        return entity->isEnabled() && _matcher.Matches(*entity);
    }
    void Execute(std::vector<ObjectiveEntity*>& entities) final {
        for (ObjectiveEntity* objective : entities) {
            SetUp(*objective);
        }
    }

    ecs::Matcher _matcher;
};

}  // namespace Objectives::Systems
