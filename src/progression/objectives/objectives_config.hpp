#pragma once

#include <vector>

#include "platform/engine/asset.hpp"

class ObjectiveScriptableEntity;

namespace Objectives::Scriptables {

// The objectives' tuning: how fast currency requirements and rewards grow with the complexity
// level, and the opening sequence every new game hands out first, in order.
class ObjectivesConfig : public engine::Asset {
public:
    double RequirementsExpBase() const { return _requirementsExpBase; }
    double RewardExpBase() const { return _rewardExpBase; }
    const std::vector<const ObjectiveScriptableEntity*>& FirstObjectives() const {
        return _firstObjectives;
    }

    void Fields(engine::FieldVisitor& visit) override;

    double _requirementsExpBase = 1.0;
    double _rewardExpBase = 1.0;
    std::vector<const ObjectiveScriptableEntity*> _firstObjectives;
};

}  // namespace Objectives::Scriptables
