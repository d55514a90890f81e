#pragma once

namespace engine {
class Engine;
}

namespace tavern::app {

// Taps the free-loot ad button as a person would: every five game seconds, each such button
// that is on screen and available is clicked through the canvas.
class AdsAutoplay {
public:
    explicit AdsAutoplay(engine::Engine& engine) : engine_(engine) {}

    // Called after each frame with the game time.
    void Step(double gameSeconds);

    long taps() const { return taps_; }

private:
    engine::Engine& engine_;
    double nextTap_ = 5.0;
    long taps_ = 0;
};

}  // namespace tavern::app
