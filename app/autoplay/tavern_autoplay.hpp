#pragma once

#include <cstdint>

#include "autoplay/shown_paths.hpp"
#include "front_end/screen_input.hpp"

class Contexts;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace tavern::app {

// Plays the tavern's screens by tapping them, as a person would: it collects the offline
// popup, closes the items popup and answers a notice with its success button at once (they
// cover the screen), taps every revenue bubble that shows an amount every two game seconds,
// and every ten taps a free building site in the world (panning the camera to it when it is
// out of view), which opens the build panel, then taps Build when the panel allows it, else
// its Close.
class TavernAutoplay {
public:
    TavernAutoplay(Contexts& contexts, engine::Engine& engine);

    // Taps away what covers the tavern: the offline popup (collecting), the items popup and a
    // notice; returns the taps it made.
    long ClearScreen();
    // Waiting for what ClearScreen tapped away to close.
    bool Clearing() const { return clearing_ > 0; }
    // Called after each frame with the game time; `mayStart`: no other part of the autoplay is
    // in the middle of its taps, so a new action may begin. Returns the taps that made a
    // command.
    long Step(double gameSeconds, bool mayStart);
    // Looking for a site, or between its tap and its build panel's button.
    bool Busy() const { return siteTapped_ > 0 || strokes_ > 0 || wait_ > 0; }
    // The Build taps so far.
    long builds() const { return builds_; }

private:
    long ClearOne();
    long TapBubbles();
    long Build();
    long FinishBuild();

    Contexts& contexts_;
    engine::Engine& engine_;
    ScreenInput input_;
    // What covers the screen, in the order ClearOne taps them away.
    ShownPaths covers_;
    // The scenes' structure and hierarchy versions when ClearOne last found nothing covering
    // the screen: whether each cover is there and shown depends on nothing else, so until
    // either moves on nothing covers it still.
    std::uint64_t uncoveredStructure_ = ~std::uint64_t{0};
    std::uint64_t uncoveredHierarchy_ = ~std::uint64_t{0};
    double nextBubbles_ = 2.0;
    double nextBuild_ = 10.0;
    int nextSite_ = 0;
    // Frames left for the build panel of a tapped site to open.
    int siteTapped_ = 0;
    // Strokes made toward the site being looked for.
    int strokes_ = 0;
    int wait_ = 0;
    int clearing_ = 0;
    long builds_ = 0;
};

}  // namespace tavern::app
