#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/di/deps.hpp"
#include "platform/di/interfaces.hpp"
#include "platform/engine/asset.hpp"
#include "platform/sdk/event.hpp"
#include "services/ads/i_ad_items_manager.hpp"

namespace Analytics {
class IEventLogger;
}
namespace engine {
class Engine;
}
namespace sdk {
class AdNetwork;
class InterstitialAd;
class RewardedAd;
struct AdError;
}  // namespace sdk

namespace Ads {

// The ads service over the mobile ad network, as a configuration asset whose injected copy
// does the work. Rewarded ads load on the first show of their use and reload after every
// close; interstitials preload once the network is ready. The network answers on its own
// thread: the manager's flags, maps and current items change there under one lock (never held
// across a network request), and every item event is sent to the main thread with the item
// that was current when the answer came. A rewarded load left unanswered for `_loadTimeout`
// seconds of unscaled time is given up, so one lost answer never stops the ads for good.
class AdmobAdItemsManager : public engine::Asset, public IAdItemsManager {
public:
    using Interfaces = di::Types<IAdItemsManager>;
    using ConstructDeps = di::Deps<Analytics::IEventLogger, sdk::AdNetwork, engine::Engine>;

    AdmobAdItemsManager() = default;
    // A copy takes the editor values only: it is a new service, not yet constructed.
    AdmobAdItemsManager(const AdmobAdItemsManager& other);
    AdmobAdItemsManager& operator=(const AdmobAdItemsManager&) = delete;
    ~AdmobAdItemsManager() override;

    void Construct(Analytics::IEventLogger& eventLogger, sdk::AdNetwork& network,
                   engine::Engine& engine);

    bool IsDisabled() const override { return false; }
    void ShowRewardedAd(std::shared_ptr<RewardedAdItem> adItem, ProvideAdType adType) override;
    void ShowInterstitialAd(ProvideAdType adType) override;
    std::shared_ptr<RewardedAdItem> CreateRewardedAdItem(ProvideAdType adType,
                                                         bool canBeDisabled) override;
    std::shared_ptr<InterstitialAdItem> CreateInterstitialAdItem(ProvideAdType adType) override;
    void SetCurrentAdItem(std::shared_ptr<AdItemBase> item) override;
    std::chrono::seconds GetAdsInterval(ProvideAdType adType) const override;
    std::string GetAdViewId(ProvideAdType adType) const override;
    void ClearCurrentItems();

    // Raises std::invalid_argument naming the asset and the entry when a use name is unknown,
    // a cooldown is negative or the timeout is not above zero.
    void Validate() const;

    void Fields(engine::FieldVisitor& visit) override;

    // Editor values, keyed by use name ("RewardItem", "RewardAFKBonus", "RewardDungeonBonus").
    std::map<std::string, std::string> _itemsMap;
    std::map<std::string, std::string> _viewIdsItemsMap;
    std::map<std::string, int> _itemsTimeSpans;
    std::vector<std::string> _interstitialItems;
    std::vector<std::string> _rewardItems;
    float _loadTimeout = 30.0f;

private:
    using RewardedHandlers = std::array<sdk::HandlerId, 5>;
    using InterstitialHandlers = std::array<sdk::HandlerId, 3>;

    template <class V>
    std::map<ProvideAdType, V> ByUse(const std::map<std::string, V>& named) const;
    std::vector<ProvideAdType> Uses(const std::vector<std::string>& names) const;

    // The asset's identifier, also in its copies, for error texts.
    std::string SourceId() const;
    void OnNetworkReady();
    void ReloadAdmobAds(ProvideAdType adType);
    void PreloadInterstitialAd(ProvideAdType adType);
    void CheckLoadTimeout();
    // Runs `action` on the main thread, unless the manager is gone by then.
    void OnMainThread(std::function<void()> action);

    void RewardedAdOnAdLoaded(sdk::RewardedAd& ad);
    void RewardedAdOnAdFailedToLoad(sdk::RewardedAd& ad, const sdk::AdError& error);
    void RewardedAdOnAdFailedToShow(sdk::RewardedAd& ad, const sdk::AdError& error);
    void RewardedAdOnUserEarnedReward(sdk::RewardedAd& ad);
    void RewardedAdOnAdClosed(sdk::RewardedAd& ad);
    void InterstitialOnAdLoaded(sdk::InterstitialAd& ad);
    void InterstitialOnAdFailedToLoad(sdk::InterstitialAd& ad);
    void InterstitialOnAdClosed(sdk::InterstitialAd& ad);

    std::string _sourceId;
    Analytics::IEventLogger* _eventLogger = nullptr;
    sdk::AdNetwork* _network = nullptr;
    engine::Engine* _engine = nullptr;
    std::shared_ptr<const void> _alive;

    std::map<ProvideAdType, std::string> _unitIds;
    std::map<ProvideAdType, std::string> _viewIds;
    std::map<ProvideAdType, int> _timeSpans;

    mutable std::mutex _lock;
    std::shared_ptr<RewardedAdItem> _currentRewardedAdItem;
    std::shared_ptr<InterstitialAdItem> _currentInterstitialAdItem;
    std::map<ProvideAdType, std::shared_ptr<sdk::RewardedAd>> _admobRewardedAdMap;
    std::map<ProvideAdType, std::shared_ptr<sdk::InterstitialAd>> _admobInterstitialAdMap;
    std::map<const sdk::RewardedAd*, ProvideAdType> _backRewardedMap;
    std::map<const sdk::InterstitialAd*, ProvideAdType> _backInterstitialMap;
    std::map<const sdk::RewardedAd*, RewardedHandlers> _rewardedHandlers;
    std::map<const sdk::InterstitialAd*, InterstitialHandlers> _interstitialHandlers;
    bool _showAfterLoad = false;
    bool _interstitalShowAfterLoad = false;
    // Written under the lock; atomic so that the check for a timed-out load, every frame,
    // can see that none is loading without taking it.
    std::atomic<bool> _isLoading = false;
    // A rewarded ad is on screen: another show waits until it is closed.
    bool _isShowing = false;
    // Each rewarded load gets a number; the timeout clock starts when the main thread first
    // sees it.
    std::uint64_t _loadNumber = 0;
    std::uint64_t _timedLoadNumber = 0;
    double _loadSeenAt = 0;
    const sdk::RewardedAd* _loadingAd = nullptr;
};

}  // namespace Ads
