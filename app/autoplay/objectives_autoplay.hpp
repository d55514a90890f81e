#pragma once

#include "autoplay/screen_taps.hpp"

class Contexts;
class ObjectiveEntity;
class PlayerEntity;

namespace tavern::app {

// The objective panel's part of the autoplay: every second it takes the reward of each
// Complete objective (with the objectives tab shown on the canvas: it opens the tab, the
// objective's panel and taps its take button, then closes the tab, waiting while a battle hides
// it; without the canvas it issues the command), and while a fuse objective is open it fuses one
// spare copy of a card that has more than one (as the fusion screen does), every five.
class ObjectivesAutoplay {
public:
    explicit ObjectivesAutoplay(Contexts& contexts, engine::Engine* engine = nullptr)
        : contexts_(contexts), screen_(engine) {}

    // Called with the autoplayer's step and the game time; returns the commands issued.
    // `mayStart`: no other part of the autoplay is in the middle of its taps, so a take may
    // begin (one under way goes on).
    long Step(PlayerEntity& player, double gameSeconds, bool mayStart = true);
    // In the middle of the taps towards a reward.
    bool Busy() const { return tapping_; }

private:
    long TakeRewards(PlayerEntity& player);
    // One tap towards the objective's reward; true once the take button was tapped.
    bool TapTake(ObjectiveEntity& objective);
    long FuseSpareCopy(PlayerEntity& player);

    Contexts& contexts_;
    ScreenTaps screen_;
    double nextTake_ = 1.0;
    // The last step tapped towards a reward: the next tap follows soon.
    bool tapping_ = false;
    double nextFuse_ = 5.0;
};

}  // namespace tavern::app
