#pragma once

#include <string>

namespace sdk {

enum class AdFormat { Rewarded, Interstitial };

enum class AdCallKind { Create, Load, Show, Destroy };

/// One request the game made of the ad network, as recorded for tests.
struct AdCall {
    AdCallKind kind;
    AdFormat format;
    std::string adUnitId;

    bool operator==(const AdCall&) const = default;
};

}  // namespace sdk
