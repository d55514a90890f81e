#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Core {

// The tavern simulation's systems in run order: the new game and building sites, units,
// placements, inventory, the player's commands, scene objects and the end-of-frame clean-ups.
// Each runs in the layer its class states.
class CoreFeature : public BaseFeature {
public:
    CoreFeature() : BaseFeature("Core") {}

    std::vector<SystemType> SupportedSystems() const override;
};

}  // namespace Core
