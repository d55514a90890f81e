#pragma once

#include <string>

namespace sdk {

/// Why an ad failed to load or to show; `message` is the network's text.
struct AdError {
    std::string message;
};

/// How the network answers a load request.
enum class LoadOutcome {
    Fill,  // the ad loads
    Fail,  // failed to load, with the script's load error
    Hold,  // no answer until AdNetwork::ResolveLoad
};

/// What happens when a loaded ad is shown.
enum class ShowOutcome {
    Watched,     // rewarded: reward, then closed; interstitial: closed
    Skipped,     // closed without a reward
    FailToShow,  // rewarded: failed to show; an interstitial has no such event and just ends
    Hold,        // stays on screen until AdNetwork::ResolveShow
};

/// How the network answers the requests of one ad unit. A unit without a script fills and
/// is watched to the end.
struct AdScript {
    LoadOutcome load = LoadOutcome::Fill;
    ShowOutcome show = ShowOutcome::Watched;
    std::string loadError = "No fill.";
    std::string showError = "The ad could not be shown.";
};

}  // namespace sdk
