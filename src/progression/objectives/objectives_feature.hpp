#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Objectives {

// The objectives' systems in run order: the player's objective state, generation and the
// counter, the trackers, the reward taking, the set-up of each new objective (index,
// complexity, tasks, requirement and reward scaling), reviews for taken rewards, and the two
// cleanups. A change made by a later system of a layer reaches an earlier one in the next
// frame; the order is part of the rules.
class ObjectivesFeature : public Core::BaseFeature {
public:
    ObjectivesFeature() : BaseFeature("Objectives") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Objectives
