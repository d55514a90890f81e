#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/ad_call.hpp"
#include "platform/sdk/ad_script.hpp"
#include "platform/sdk/interstitial_ad.hpp"
#include "platform/sdk/rewarded_ad.hpp"

namespace sdk {

class CallbackQueue;

/// Stand-in for a mobile ad network: rewarded and interstitial ads by ad unit id, answering
/// through the callback queue as scripted per ad unit, and recording every request.
///
/// Safe to call from any thread (the game reloads ads from inside close callbacks); no lock
/// is held while handlers run. The queue must outlive the network, and the network its ads.
class AdNetwork {
public:
    explicit AdNetwork(CallbackQueue& callbacks);
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    /// `onComplete` runs on the callback queue once the network is ready.
    void Initialize(std::function<void()> onComplete);
    bool isInitialized() const;

    /// The share of the application's volume that ads play at, 0 to 1.
    void SetAppVolume(float volume);
    float appVolume() const;

    std::shared_ptr<RewardedAd> CreateRewardedAd(std::string adUnitId);
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId);

    // Scripting and inspection for tests and the headless host.

    /// Applies to the unit's later requests.
    void Script(const std::string& adUnitId, AdScript script);
    /// Answers a load that was held; raises std::logic_error when none is held.
    void ResolveLoad(Ad& ad, LoadOutcome outcome, std::string error = "No fill.");
    /// Ends a show that was held; raises std::logic_error when none is held.
    void ResolveShow(Ad& ad, ShowOutcome outcome, std::string error = "The ad could not be shown.");
    /// The unit's most recently created ad of that kind while someone still holds it.
    std::shared_ptr<RewardedAd> LatestRewardedAd(std::string_view adUnitId) const;
    std::shared_ptr<InterstitialAd> LatestInterstitialAd(std::string_view adUnitId) const;
    std::vector<AdCall> calls() const;

private:
    friend class Ad;
    friend class InterstitialAd;

    template <class TAd>
    using LatestAds = std::map<std::string, std::weak_ptr<TAd>, std::less<>>;

    template <class TAd>
    static std::shared_ptr<TAd> LatestOf(const LatestAds<TAd>& ads, std::string_view adUnitId);

    template <class TAd>
    std::shared_ptr<TAd> CreateAd(std::string adUnitId, LatestAds<TAd>& latest);

    void RequestLoad(Ad& ad);
    bool IsLoaded(const Ad& ad) const;
    void RequestShow(Ad& ad);
    void RequestDestroy(InterstitialAd& ad);
    bool IsDestroyed(const InterstitialAd& ad) const;

    // These run with mutex_ held and only post; delivery takes the lock again.
    void RecordLocked(AdCallKind kind, const Ad& ad);
    const AdScript& ScriptLocked(const std::string& adUnitId) const;
    void PostLoadLocked(Ad& ad, LoadOutcome outcome, std::string error);
    void PostShowLocked(Ad& ad, ShowOutcome outcome, std::string error);

    void DeliverLoad(Ad& ad, LoadOutcome outcome, const AdError& error);
    void DeliverReward(Ad& ad);
    void DeliverShowEnd(Ad& ad, bool failed, const AdError& error);

    CallbackQueue& callbacks_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
    float appVolume_ = 1.0f;
    std::map<std::string, AdScript, std::less<>> scripts_;
    LatestAds<RewardedAd> latestRewarded_;
    LatestAds<InterstitialAd> latestInterstitial_;
    std::vector<AdCall> calls_;
};

}  // namespace sdk
