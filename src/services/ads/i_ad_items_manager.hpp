#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "services/provide_ad_type.hpp"

namespace Ads {

class AdItemBase;
class InterstitialAdItem;
class RewardedAdItem;

// The ads service: hands out ad items, shows their ads and raises their events on the main
// thread.
class IAdItemsManager {
public:
    virtual ~IAdItemsManager() = default;

    virtual bool IsDisabled() const = 0;
    // Shows the rewarded ad of `adType` for `adItem` (loading it first when needed); the item
    // becomes the one whose events the ad raises.
    virtual void ShowRewardedAd(std::shared_ptr<RewardedAdItem> adItem, ProvideAdType adType) = 0;
    virtual void ShowInterstitialAd(ProvideAdType adType) = 0;
    // A new item bound to this service and to the analytics logger.
    virtual std::shared_ptr<RewardedAdItem> CreateRewardedAdItem(ProvideAdType adType,
                                                                 bool canBeDisabled) = 0;
    virtual std::shared_ptr<InterstitialAdItem> CreateInterstitialAdItem(ProvideAdType adType) = 0;
    virtual void SetCurrentAdItem(std::shared_ptr<AdItemBase> item) = 0;
    // The use's cooldown; std::chrono::seconds::min() for a use without one (it never waits).
    virtual std::chrono::seconds GetAdsInterval(ProvideAdType adType) const = 0;
    // The name analytics reports for the use.
    virtual std::string GetAdViewId(ProvideAdType adType) const = 0;
};

}  // namespace Ads
