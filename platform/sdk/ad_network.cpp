/*
 * Answers ad loads and shows from per-unit scripts by way of the callback queue. A request takes
 * mutex_, is recorded, and either posts its answer or marks it held until ResolveLoad or
 * ResolveShow posts it. The posted callback takes the lock again to check for destruction and
 * update the state, then releases it before raising the ad's handler. The mutex is not recursive,
 * so a handler run under it could not call back into the network, and the Locked helpers rely on
 * their caller's lock.
 */
#include "platform/sdk/ad_network.hpp"

#include <stdexcept>
#include <utility>

#include "platform/sdk/callback_queue.hpp"

namespace sdk {

namespace {

void ThrowIfDestroyed(bool destroyed) {
    if (destroyed) {
        throw std::logic_error("The ad was destroyed.");
    }
}

// Clears the flag as it checks it, so one held request can be answered once; a second resolve
// throws noneHeld.
void TakeHeld(bool& held, const char* noneHeld) {
    if (!held) {
        throw std::logic_error(noneHeld);
    }
    held = false;
}

}  // namespace

AdNetwork::AdNetwork(CallbackQueue& callbacks) : callbacks_(callbacks) {}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    // The network counts as initialized when the queue runs this, not when Initialize returns. The
    // flag is set and the lock released first, so onComplete can call isInitialized() and see
    // true.
    callbacks_.Post([this, onComplete = std::move(onComplete)] {
        {
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        if (onComplete) {
            onComplete();
        }
    });
}

bool AdNetwork::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdNetwork::SetAppVolume(float volume) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        throw std::invalid_argument("Ad volume must be between 0 and 1.");
    }
    std::lock_guard lock(mutex_);
    appVolume_ = volume;
}

float AdNetwork::appVolume() const {
    std::lock_guard lock(mutex_);
    return appVolume_;
}

std::shared_ptr<RewardedAd> AdNetwork::CreateRewardedAd(std::string adUnitId) {
    return CreateAd(std::move(adUnitId), latestRewarded_);
}

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitialAd(std::string adUnitId) {
    return CreateAd(std::move(adUnitId), latestInterstitial_);
}

template <class TAd>
std::shared_ptr<TAd> AdNetwork::CreateAd(std::string adUnitId, LatestAds<TAd>& latest) {
    std::shared_ptr<TAd> ad(new TAd(*this, std::move(adUnitId)));
    std::lock_guard lock(mutex_);
    RecordLocked(AdCallKind::Create, *ad);
    // A weak reference, so the table does not keep the ad alive. A second ad for the same unit
    // replaces the entry, while the first goes on working for whoever holds it.
    latest[ad->adUnitId()] = ad;
    return ad;
}

void AdNetwork::Script(const std::string& adUnitId, AdScript script) {
    std::lock_guard lock(mutex_);
    scripts_[adUnitId] = std::move(script);
}

void AdNetwork::ResolveLoad(Ad& ad, LoadOutcome outcome, std::string error) {
    // Refused before the held flag is taken, so a mistaken Hold leaves the load still waiting for
    // a real answer.
    if (outcome == LoadOutcome::Hold) {
        throw std::invalid_argument("A held load resolves with Fill or Fail.");
    }
    std::lock_guard lock(mutex_);
    TakeHeld(ad.loadHeld_, "No load of this ad is held.");
    PostLoadLocked(ad, outcome, std::move(error));
}

void AdNetwork::ResolveShow(Ad& ad, ShowOutcome outcome, std::string error) {
    if (outcome == ShowOutcome::Hold) {
        throw std::invalid_argument("A held show resolves with Watched, Skipped or FailToShow.");
    }
    std::lock_guard lock(mutex_);
    TakeHeld(ad.showHeld_, "No show of this ad is held.");
    PostShowLocked(ad, outcome, std::move(error));
}

template <class TAd>
std::shared_ptr<TAd> AdNetwork::LatestOf(const LatestAds<TAd>& ads, std::string_view adUnitId) {
    auto it = ads.find(adUnitId);
    return it == ads.end() ? nullptr : it->second.lock();
}

std::shared_ptr<RewardedAd> AdNetwork::LatestRewardedAd(std::string_view adUnitId) const {
    std::lock_guard lock(mutex_);
    return LatestOf(latestRewarded_, adUnitId);
}

std::shared_ptr<InterstitialAd> AdNetwork::LatestInterstitialAd(std::string_view adUnitId) const {
    std::lock_guard lock(mutex_);
    return LatestOf(latestInterstitial_, adUnitId);
}

std::vector<AdCall> AdNetwork::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void AdNetwork::RequestLoad(Ad& ad) {
    std::lock_guard lock(mutex_);
    ThrowIfDestroyed(ad.destroyed_);
    RecordLocked(AdCallKind::Load, ad);
    // Replaces whatever state the ad had: loading an ad that is already Loaded makes IsLoaded()
    // false until the new answer is delivered.
    ad.state_ = Ad::State::Loading;
    const AdScript& script = ScriptLocked(ad.adUnitId());
    if (script.load == LoadOutcome::Hold) {
        ad.loadHeld_ = true;
        return;
    }
    PostLoadLocked(ad, script.load, script.loadError);
}

bool AdNetwork::IsLoaded(const Ad& ad) const {
    std::lock_guard lock(mutex_);
    return !ad.destroyed_ && ad.state_ == Ad::State::Loaded;
}

void AdNetwork::RequestShow(Ad& ad) {
    std::lock_guard lock(mutex_);
    ThrowIfDestroyed(ad.destroyed_);
    RecordLocked(AdCallKind::Show, ad);
    // The script is not consulted here: an ad that is not loaded fails to show even if its unit is
    // scripted as Watched, and its state stays as it was.
    if (ad.state_ != Ad::State::Loaded) {
        PostShowLocked(ad, ShowOutcome::FailToShow, "The ad is not loaded.");
        return;
    }
    // Leaving Loaded at once is what limits a load to one show: a second Show() before the first
    // has ended takes the failure path above.
    ad.state_ = Ad::State::Showing;
    const AdScript& script = ScriptLocked(ad.adUnitId());
    if (script.show == ShowOutcome::Hold) {
        ad.showHeld_ = true;
        return;
    }
    PostShowLocked(ad, script.show, script.showError);
}

void AdNetwork::RequestDestroy(InterstitialAd& ad) {
    std::lock_guard lock(mutex_);
    // A repeated destroy returns before recording, so calls() lists one Destroy per ad.
    if (ad.destroyed_) {
        return;
    }
    RecordLocked(AdCallKind::Destroy, ad);
    ad.destroyed_ = true;
}

bool AdNetwork::IsDestroyed(const InterstitialAd& ad) const {
    std::lock_guard lock(mutex_);
    return ad.destroyed_;
}

void AdNetwork::RecordLocked(AdCallKind kind, const Ad& ad) {
    calls_.push_back({kind, ad.format(), ad.adUnitId()});
}

// The reference leads into scripts_ or to the shared default, so use it only while mutex_ is held:
// Script() may overwrite the entry afterwards.
const AdScript& AdNetwork::ScriptLocked(const std::string& adUnitId) const {
    static const AdScript unscripted;
    auto it = scripts_.find(adUnitId);
    return it == scripts_.end() ? unscripted : it->second;
}

// The callback's shared_ptr keeps the ad alive until its answer is delivered, even if the game
// drops it meanwhile. shared_from_this() needs an ad already owned by a shared_ptr, as CreateAd
// makes them.
void AdNetwork::PostLoadLocked(Ad& ad, LoadOutcome outcome, std::string error) {
    callbacks_.Post([this, self = ad.shared_from_this(), outcome,
                     error = AdError{std::move(error)}] { DeliverLoad(*self, outcome, error); });
}

void AdNetwork::PostShowLocked(Ad& ad, ShowOutcome outcome, std::string error) {
    // A Watched rewarded ad posts two callbacks, the reward and then the close; a Watched
    // interstitial or a Skipped show posts just the close.
    auto self = ad.shared_from_this();
    // Reward and close are separate answers, as real networks send them.
    if (outcome == ShowOutcome::Watched && ad.format() == AdFormat::Rewarded) {
        callbacks_.Post([this, self] { DeliverReward(*self); });
    }
    const bool failed = outcome == ShowOutcome::FailToShow;
    callbacks_.Post([this, self, failed, error = AdError{std::move(error)}] {
        DeliverShowEnd(*self, failed, error);
    });
}

void AdNetwork::DeliverLoad(Ad& ad, LoadOutcome outcome, const AdError& error) {
    {
        std::lock_guard lock(mutex_);
        // Checked at delivery because the ad may be destroyed after the answer was posted; the
        // answer is then dropped without raising anything.
        if (ad.destroyed_) {
            return;
        }
        // Set before the handler is raised, so a loaded handler can call Show() straight away and
        // find the ad Loaded.
        ad.state_ = outcome == LoadOutcome::Fill ? Ad::State::Loaded : Ad::State::NotLoaded;
    }
    if (outcome == LoadOutcome::Fill) {
        ad.RaiseLoaded();
    } else {
        ad.RaiseFailedToLoad(error);
    }
}

void AdNetwork::DeliverReward(Ad& ad) {
    {
        std::lock_guard lock(mutex_);
        if (ad.destroyed_) {
            return;
        }
    }
    ad.RaiseEarnedReward();
}

void AdNetwork::DeliverShowEnd(Ad& ad, bool failed, const AdError& error) {
    {
        std::lock_guard lock(mutex_);
        if (ad.destroyed_) {
            return;
        }
        // A show of an ad that was not loaded leaves a load in flight alone.
        if (ad.state_ == Ad::State::Showing) {
            // Reset before the handler is raised: a Load() made from the close handler then sets
            // Loading, and nothing here overwrites it.
            ad.state_ = Ad::State::NotLoaded;
        }
    }
    if (failed) {
        ad.RaiseFailedToShow(error);
    } else {
        ad.RaiseClosed();
    }
}

}  // namespace sdk
