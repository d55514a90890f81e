#pragma once

class Contexts;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace tavern::app {

// Plays the tavern's screens by tapping them, as a person would: it collects the offline
// popup and closes the items popup at once (they cover the screen), taps every revenue bubble that
// shows an amount every two game seconds, and every ten picks a free building site, which opens the
// build panel, and taps Build when the panel allows it, else its Close.
class TavernAutoplay {
public:
    TavernAutoplay(Contexts& contexts, engine::Engine& engine)
        : contexts_(contexts), engine_(engine) {}

    // Called after each frame with the game time; returns the taps it made.
    long Step(double gameSeconds);

private:
    // Taps away what covers the tavern: the offline popup (collecting) and the items popup.
    long ClearScreen();
    long TapBubbles();
    long Build();

    Contexts& contexts_;
    engine::Engine& engine_;
    double nextBubbles_ = 2.0;
    double nextBuild_ = 10.0;
    int nextSite_ = 0;
};

}  // namespace tavern::app
