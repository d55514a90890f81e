/*
 * Only construction is needed here, fixing the format as Rewarded.
 */
#include "platform/sdk/rewarded_ad.hpp"

#include <utility>

namespace sdk {

RewardedAd::RewardedAd(AdNetwork& network, std::string adUnitId)
    : Ad(network, AdFormat::Rewarded, std::move(adUnitId)) {}

}  // namespace sdk
