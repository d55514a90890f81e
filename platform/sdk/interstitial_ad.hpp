#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ad.hpp"
#include "platform/sdk/event.hpp"

namespace sdk {

/// An interstitial ad of one ad unit; it is destroyed explicitly when no longer needed.
/// Events are raised on the callback queue's thread.
class InterstitialAd final : public Ad {
public:
    Event<InterstitialAd&>& Loaded() { return loaded_; }
    Event<InterstitialAd&, const AdError&>& FailedToLoad() { return failedToLoad_; }
    Event<InterstitialAd&>& Closed() { return closed_; }

    /// Answers still queued for the ad are dropped; a later Load or Show is an error.
    void Destroy();
    bool isDestroyed() const;

private:
    friend class AdNetwork;

    InterstitialAd(AdNetwork& network, std::string adUnitId);

    void RaiseLoaded() override { loaded_.Raise(*this); }
    void RaiseFailedToLoad(const AdError& error) override { failedToLoad_.Raise(*this, error); }
    // An interstitial reports neither show failures nor rewards.
    void RaiseFailedToShow(const AdError&) override {}
    void RaiseEarnedReward() override {}
    void RaiseClosed() override { closed_.Raise(*this); }

    Event<InterstitialAd&> loaded_;
    Event<InterstitialAd&, const AdError&> failedToLoad_;
    Event<InterstitialAd&> closed_;
};

}  // namespace sdk
