#pragma once

class Contexts;
class PlayerEntity;

namespace tavern::app {

// The objective panel's part of the autoplay: every second it takes the reward of each
// Complete objective (the panel's button), and while a fuse objective is open it fuses one
// spare copy of a card that has more than one (as the fusion screen does), every five.
class ObjectivesAutoplay {
public:
    explicit ObjectivesAutoplay(Contexts& contexts) : contexts_(contexts) {}

    // Called with the autoplayer's step and the game time; returns the commands issued.
    long Step(PlayerEntity& player, double gameSeconds);

private:
    long TakeRewards(PlayerEntity& player);
    long FuseSpareCopy(PlayerEntity& player);

    Contexts& contexts_;
    double nextTake_ = 1.0;
    double nextFuse_ = 5.0;
};

}  // namespace tavern::app
