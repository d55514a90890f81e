/*
 * Names the ADS feature's one system by its type, without creating the system here.
 */
#include "services/ads/ads_feature.hpp"

#include "gen/contexts.hpp"
#include "services/ads/init_player_ads_system.hpp"

namespace Ads {

std::vector<Core::SystemType> AdsFeature::SupportedSystems() const {
    return {Core::SystemType::Of<Ads::Systems::InitPlayerAdsSystem>()};
}

}  // namespace Ads
