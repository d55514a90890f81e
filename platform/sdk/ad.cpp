/*
 * Forwards each request on an ad to its network, which keeps the ad's state under a lock and
 * answers later.
 */
#include "platform/sdk/ad.hpp"

#include <utility>

#include "platform/sdk/ad_network.hpp"

namespace sdk {

Ad::Ad(AdNetwork& network, AdFormat format, std::string adUnitId)
    : network_(network), format_(format), adUnitId_(std::move(adUnitId)) {}

void Ad::Load() {
    network_.RequestLoad(*this);
}

bool Ad::IsLoaded() const {
    return network_.IsLoaded(*this);
}

void Ad::Show() {
    network_.RequestShow(*this);
}

}  // namespace sdk
