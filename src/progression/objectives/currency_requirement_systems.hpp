/*
 * Declares and registers the two systems that adjust a new objective's currency requirement. Each
 * passes its matcher to MatchedObjectiveSystem in the constructor and does its work in SetUp. They
 * meet only in the collect-currency component, where one writes the scaled amount and the other
 * multiplies what it reads.
 */
#pragma once

#include "frame/ordering_layer_type.hpp"
#include "frame/system_registry.hpp"
#include "platform/di/deps.hpp"
#include "progression/objectives/matched_objective_system.hpp"

#include "gen/contexts.hpp"
#include "progression/objectives/objectives_config.hpp"

namespace Objectives::Systems {

// Scales a new "collect currency" objective's amount with its complexity level.
class CalcCurrencyRequirementsSystem : public MatchedObjectiveSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Basic;

    using Inject = di::Deps<Contexts, const Scriptables::ObjectivesConfig>;
    CalcCurrencyRequirementsSystem(Contexts& contexts, const Scriptables::ObjectivesConfig& config);

protected:
    void SetUp(ObjectiveEntity& objective) override;

private:
    // Held by reference, so the config must outlive the system. The base is read from it at each
    // scaling, not cached.
    const Scriptables::ObjectivesConfig& _config;
};

// Multiplies a new complicated objective's currency requirement.
class ComplicatedCollectCurrencySystem : public MatchedObjectiveSystem {
public:
    static constexpr Core::OrderingLayerType Layer = Core::OrderingLayerType::Processing;

    using Inject = di::Deps<Contexts>;
    explicit ComplicatedCollectCurrencySystem(Contexts& contexts);

protected:
    void SetUp(ObjectiveEntity& objective) override;
};

}  // namespace Objectives::Systems

TAVERN_REGISTER_SYSTEM(Objectives::Systems::CalcCurrencyRequirementsSystem);
TAVERN_REGISTER_SYSTEM(Objectives::Systems::ComplicatedCollectCurrencySystem);
