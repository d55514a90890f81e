#pragma once

#include <memory>

#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/object.hpp"
#include "services/ads/i_ad_items_manager.hpp"

namespace Analytics {
class IEventLogger;
}

namespace Ads {

// An ads service without a network: showing an ad shows a placeholder screen, and its close
// control (CloseClick) ends the ad as watched. Meant for builds without the ad network; no
// installer binds it.
class StubAdItemsManager : public engine::Component, public IAdItemsManager {
public:
    StubAdItemsManager();

    using ConstructDeps = di::Deps<Analytics::IEventLogger>;
    void Construct(Analytics::IEventLogger& eventLogger) { _eventLogger = &eventLogger; }

    bool IsDisabled() const override { return false; }
    void ShowRewardedAd(std::shared_ptr<RewardedAdItem> adItem, ProvideAdType adType) override;
    void ShowInterstitialAd(ProvideAdType adType) override;
    std::shared_ptr<RewardedAdItem> CreateRewardedAdItem(ProvideAdType adType,
                                                         bool canBeDisabled) override;
    std::shared_ptr<InterstitialAdItem> CreateInterstitialAdItem(ProvideAdType adType) override;
    void SetCurrentAdItem(std::shared_ptr<AdItemBase> item) override;
    std::chrono::seconds GetAdsInterval(ProvideAdType adType) const override;
    std::string GetAdViewId(ProvideAdType adType) const override;

    // Bound to the placeholder's close control: closes the screen, then raises the current
    // item's OnClose and, for a rewarded item, its OnReward.
    void CloseClick();

    void Fields(engine::FieldVisitor& visit) override;

    engine::WeakRef<engine::GameObject> _screenView;

private:
    void ShowScreen();
    Analytics::IEventLogger& EventLogger() const;

    Analytics::IEventLogger* _eventLogger = nullptr;
    std::shared_ptr<AdItemBase> _currentItem;
};

}  // namespace Ads
