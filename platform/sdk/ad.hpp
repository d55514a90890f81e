#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ad_call.hpp"
#include "platform/sdk/ad_script.hpp"

namespace sdk {

class AdNetwork;

/// What rewarded and interstitial ads share: one ad unit, loaded with a default request and
/// shown once per load. Its answers arrive through the network's callback queue. The network
/// must outlive its ads.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    const std::string& adUnitId() const { return adUnitId_; }
    AdFormat format() const { return format_; }

    void Load();
    bool IsLoaded() const;
    void Show();

protected:
    Ad(AdNetwork& network, AdFormat format, std::string adUnitId);

    AdNetwork& network() const { return network_; }

private:
    friend class AdNetwork;

    enum class State { NotLoaded, Loading, Loaded, Showing };

    virtual void RaiseLoaded() = 0;
    virtual void RaiseFailedToLoad(const AdError& error) = 0;
    virtual void RaiseFailedToShow(const AdError& error) = 0;
    virtual void RaiseEarnedReward() = 0;
    virtual void RaiseClosed() = 0;

    AdNetwork& network_;
    const AdFormat format_;
    const std::string adUnitId_;
    // Guarded by the network's lock: the game and the callback thread both touch them.
    State state_ = State::NotLoaded;
    bool loadHeld_ = false;
    bool showHeld_ = false;
    bool destroyed_ = false;
};

}  // namespace sdk
