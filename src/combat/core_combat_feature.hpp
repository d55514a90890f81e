#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace CoreCombat {

// The dungeon's systems in the order their results depend on: the party and the battle set-up,
// the step and the end of a battle, the end of a run and its rewards, the unit life cycle, and
// the player's dungeon commands. Each runs in the layer its class states.
class CoreCombatFeature : public Core::BaseFeature {
public:
    CoreCombatFeature() : BaseFeature("CoreCombat") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace CoreCombat
