#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ad.hpp"
#include "platform/sdk/event.hpp"

namespace sdk {

/// A rewarded ad of one ad unit. Its events are raised on the callback queue's thread; the
/// sender is passed so one handler can serve many ads.
class RewardedAd final : public Ad {
public:
    Event<RewardedAd&>& Loaded() { return loaded_; }
    Event<RewardedAd&, const AdError&>& FailedToLoad() { return failedToLoad_; }
    Event<RewardedAd&, const AdError&>& FailedToShow() { return failedToShow_; }
    Event<RewardedAd&>& UserEarnedReward() { return userEarnedReward_; }
    Event<RewardedAd&>& Closed() { return closed_; }

private:
    friend class AdNetwork;

    RewardedAd(AdNetwork& network, std::string adUnitId);

    void RaiseLoaded() override { loaded_.Raise(*this); }
    void RaiseFailedToLoad(const AdError& error) override { failedToLoad_.Raise(*this, error); }
    void RaiseFailedToShow(const AdError& error) override { failedToShow_.Raise(*this, error); }
    void RaiseEarnedReward() override { userEarnedReward_.Raise(*this); }
    void RaiseClosed() override { closed_.Raise(*this); }

    Event<RewardedAd&> loaded_;
    Event<RewardedAd&, const AdError&> failedToLoad_;
    Event<RewardedAd&, const AdError&> failedToShow_;
    Event<RewardedAd&> userEarnedReward_;
    Event<RewardedAd&> closed_;
};

}  // namespace sdk
