#pragma once

#include <optional>

#include "platform/ecs/event.hpp"

class Contexts;

namespace tavern::app {

class StartingCards;

// What a run learns of the game while it plays: whether the game began new or was loaded (a
// new game gets its starting cards the moment it begins), the offline revenue a load paid, and
// how many guests have paid. The game's own events report them inside a frame, where a
// one-frame event is still alive.
class RunSession {
public:
    struct OfflineRevenue {
        double primary = 0;
        double secondary = 0;
    };

    RunSession(Contexts& contexts, const StartingCards& cards);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    // After each frame: notices the moment the game has begun.
    void AfterFrame();

    bool begun() const { return begun_; }
    bool loaded() const { return loaded_; }
    // Set once a loaded game has paid for the time away (nothing when it earned nothing).
    const std::optional<OfflineRevenue>& offlineRevenue() const { return offline_; }
    long guestsServed() const { return served_; }

private:
    Contexts& contexts_;
    const StartingCards& cards_;
    bool sawLoaded_ = false;
    bool begun_ = false;
    bool loaded_ = false;
    std::optional<OfflineRevenue> offline_;
    long served_ = 0;
    ecs::Subscription offlineEvents_;
    ecs::Subscription payments_;
    ecs::Subscription loads_;
};

}  // namespace tavern::app
