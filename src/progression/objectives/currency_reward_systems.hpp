#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "progression/objectives/matched_objective_system.hpp"

#include "gen/contexts.hpp"
#include "progression/objectives/objectives_config.hpp"

namespace Objectives::Systems {

// A new objective flagged CurrencyRewardFromCollected pays, in the currency it collects, the
// tavern's income x (level + 49).
class CalcCurrencyRewardSystem : public MatchedObjectiveSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit CalcCurrencyRewardSystem(Contexts& contexts);

protected:
    void SetUp(ObjectiveEntity& objective) override;

private:
    Contexts& _contexts;
};

// A new objective flagged CurrencyRewardFromLevel has its currency reward grow with its level.
class CalcCurrencyRewardFromLevelSystem : public MatchedObjectiveSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts, const Scriptables::ObjectivesConfig>;
    CalcCurrencyRewardFromLevelSystem(Contexts& contexts,
                                      const Scriptables::ObjectivesConfig& config);

protected:
    void SetUp(ObjectiveEntity& objective) override;

private:
    const Scriptables::ObjectivesConfig& _config;
};

// Multiplies a new complicated objective's currency reward.
class ComplicatedCurrencyRewardSystem : public MatchedObjectiveSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit ComplicatedCurrencyRewardSystem(Contexts& contexts);

protected:
    void SetUp(ObjectiveEntity& objective) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::CalcCurrencyRewardSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::CalcCurrencyRewardFromLevelSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::ComplicatedCurrencyRewardSystem);
