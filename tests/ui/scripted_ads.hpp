/*
 * Stands in for the ads service and its analytics sink in UI tests. Code under test asks it for a
 * rewarded item and hands that item back to be shown; the show is counted and, while the watched
 * flag is set, the item's reward is raised at once. Interstitials are neither made nor shown.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/i_ad_items_manager.hpp"
#include "services/ads/interstitial_ad_item.hpp"
#include "services/ads/rewarded_ad_item.hpp"
#include "services/analytics/i_event_logger.hpp"
#include "services/provide_ad_type.hpp"

namespace ui_testing {

// An analytics sink that keeps nothing.
class NoLogger : public Analytics::IEventLogger {
public:
    void LogEvent(const std::string&, const std::optional<Analytics::EventParameters>&) override {}
};

// The ads service as a test scripts it: the next rewarded ad is watched to the end or not.
class ScriptedAds : public Ads::IAdItemsManager {
public:
    bool IsDisabled() const override { return false; }
    void ShowRewardedAd(std::shared_ptr<Ads::RewardedAdItem> adItem, ProvideAdType) override {
        ++shown;
        // Raised inside the call, with no frame or callback to wait for; an unwatched ad still
        // counts as shown.
        if (watched) {
            adItem->RaiseReward();
        }
    }
    void ShowInterstitialAd(ProvideAdType) override {}
    std::shared_ptr<Ads::RewardedAdItem> CreateRewardedAdItem(ProvideAdType adType,
                                                              bool canBeDisabled) override {
        return std::make_shared<Ads::RewardedAdItem>(*this, adType, logger, canBeDisabled);
    }
    std::shared_ptr<Ads::InterstitialAdItem> CreateInterstitialAdItem(ProvideAdType) override {
        return nullptr;
    }
    void SetCurrentAdItem(std::shared_ptr<Ads::AdItemBase>) override {}
    std::chrono::seconds GetAdsInterval(ProvideAdType) const override {
        // The most negative span the type holds, so it lies below any elapsed time.
        return std::chrono::seconds::min();
    }
    std::string GetAdViewId(ProvideAdType) const override { return "afk"; }

    NoLogger logger;
    bool watched = true;
    int shown = 0;
};

}  // namespace ui_testing
