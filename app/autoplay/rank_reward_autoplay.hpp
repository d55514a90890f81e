#pragma once

#include "front_end/screen_input.hpp"

class Contexts;

namespace engine {
class Engine;
}

namespace tavern::app {

// Claims the rewards of the ranks passed on the rank tab, as a person would: every five game
// seconds, when a reward waits and the tavern's screen is shown, it opens the tab from the
// navigation bar, taps the claim button of every rung that offers one, and goes back to the
// tavern's tab.
class RankRewardAutoplay {
public:
    RankRewardAutoplay(Contexts& contexts, engine::Engine& engine)
        : contexts_(contexts), engine_(engine), input_(engine) {}

    // Called after each frame with the game time; `mayStart`: no other part of the autoplay is
    // in the middle of its taps, so the tab may be opened. Returns the claims tapped.
    long Step(double gameSeconds, bool mayStart = true);
    // Between opening the tab and going back to the tavern's.
    bool Busy() const { return stage_ != Stage::Idle || wait_ > 0; }

private:
    enum class Stage { Idle, Opened, Claimed };

    bool Waiting() const;
    long ClaimShown();

    Contexts& contexts_;
    engine::Engine& engine_;
    ScreenInput input_;
    Stage stage_ = Stage::Idle;
    int wait_ = 0;
    double next_ = 5.0;
};

}  // namespace tavern::app
