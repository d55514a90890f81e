/*
 * Destruction goes through the network, which is also asked whether it happened; the ad itself
 * keeps no flag for it.
 */
#include "platform/sdk/interstitial_ad.hpp"

#include <utility>

#include "platform/sdk/ad_network.hpp"

namespace sdk {

InterstitialAd::InterstitialAd(AdNetwork& network, std::string adUnitId)
    : Ad(network, AdFormat::Interstitial, std::move(adUnitId)) {}

void InterstitialAd::Destroy() {
    network().RequestDestroy(*this);
}

bool InterstitialAd::isDestroyed() const {
    return network().IsDestroyed(*this);
}

}  // namespace sdk
