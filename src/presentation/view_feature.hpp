#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace View {

// The presentation's systems in run order: the camera switch, the battle views, the movement
// paths, the seat clean-up and the placement views.
class ViewFeature : public Core::BaseFeature {
public:
    ViewFeature() : BaseFeature("View") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace View
