/*
 * Shows an interstitial by asking the manager for its use alone; the item does not pass itself,
 * unlike a rewarded one.
 */
#include "services/ads/interstitial_ad_item.hpp"

#include "services/ads/i_ad_items_manager.hpp"

namespace Ads {

InterstitialAdItem::InterstitialAdItem(IAdItemsManager& manager, ProvideAdType adType,
                                       Analytics::IEventLogger& eventLogger)
    : AdItemBase(manager, adType), _eventLogger(&eventLogger) {}

void InterstitialAdItem::Show() {
    Manager().ShowInterstitialAd(AdType());
}

}  // namespace Ads
