/*
 * Hands a rewarded item to its manager to be shown; a later RaiseReward call logs the reward, then
 * notifies the subscribers.
 */
#include "services/ads/rewarded_ad_item.hpp"

#include <memory>
#include <string>

#include "services/ads/i_ad_items_manager.hpp"
#include "services/analytics/i_event_logger.hpp"

namespace Ads {

RewardedAdItem::RewardedAdItem(IAdItemsManager& manager, ProvideAdType adType,
                               Analytics::IEventLogger& eventLogger, bool canBeDisabled)
    : AdItemBase(manager, adType), _eventLogger(&eventLogger), _canBeDisabled(canBeDisabled) {}

// The item must already be owned by a std::shared_ptr, or shared_from_this throws
// std::bad_weak_ptr.
void RewardedAdItem::Show() {
    Manager().ShowRewardedAd(std::static_pointer_cast<RewardedAdItem>(shared_from_this()),
                             AdType());
}

void RewardedAdItem::RaiseReward() {
    // Keeps the item alive through both steps, since a handler may drop the last other reference.
    const std::shared_ptr<AdItemBase> self = shared_from_this();
    Reward();
    OnReward.Dispatch(*this);
}

void RewardedAdItem::Reward() {
    _eventLogger->LogEvent(
        "rv_finish", Analytics::EventParameters{{"placement", Manager().GetAdViewId(AdType())}});
}

}  // namespace Ads
