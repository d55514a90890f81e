#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace UI {

// The interface frame's systems in run order: the two snap systems, the lifespan's start and
// end, and the destruction of flagged elements. Each runs in the layer its class states.
class UIFeature : public Core::BaseFeature {
public:
    UIFeature() : BaseFeature("UI") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace UI
