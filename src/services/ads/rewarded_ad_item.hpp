#pragma once

#include "services/ads/ad_item_base.hpp"

namespace Analytics {
class IEventLogger;
}

namespace Ads {

// A rewarded ad: OnReward fires only when the network reports the reward earned, and always
// after the item's own analytics report ("rv_finish" with the use's view name).
class RewardedAdItem : public AdItemBase {
public:
    RewardedAdItem(IAdItemsManager& manager, ProvideAdType adType,
                   Analytics::IEventLogger& eventLogger, bool canBeDisabled);

    void Show() override;
    bool canBeDisabled() const { return _canBeDisabled; }

    // Reports the reward, then runs the reward handlers.
    void RaiseReward();

    ecs::Event<RewardedAdItem&> OnReward;

private:
    void Reward();

    Analytics::IEventLogger* _eventLogger;
    bool _canBeDisabled;
};

}  // namespace Ads
