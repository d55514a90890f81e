#pragma once

#include "services/ads/ad_item_base.hpp"

namespace Analytics {
class IEventLogger;
}

namespace Ads {

// An interstitial ad: closing it raises OnClose, then OnSuccess.
class InterstitialAdItem : public AdItemBase {
public:
    InterstitialAdItem(IAdItemsManager& manager, ProvideAdType adType,
                       Analytics::IEventLogger& eventLogger);

    void Show() override;

private:
    Analytics::IEventLogger* _eventLogger;
};

}  // namespace Ads
