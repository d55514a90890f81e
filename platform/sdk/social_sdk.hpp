#pragma once

namespace sdk {

/// Stand-in for the social SDK: the game only initialises it, without callbacks.
class SocialSdk {
public:
    void Initialize() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace sdk
