#pragma once

#include <vector>

#include "frame/base_feature.hpp"

namespace Ads {

// The ads' systems: the ad reward times of a new game's player.
class AdsFeature : public Core::BaseFeature {
public:
    AdsFeature() : BaseFeature("ADS") {}

    std::vector<Core::SystemType> SupportedSystems() const override;
};

}  // namespace Ads
