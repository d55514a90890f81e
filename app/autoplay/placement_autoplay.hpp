#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

class Contexts;
class PlacementEntity;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace ui {
class UiDriver;
}

namespace tavern::app {

// The placement panel's part of the autoplay, played by taps: it taps a placement in the world,
// waits for its panel, and taps the panel's button. Every four game seconds it upgrades its
// lowest placement, every fifteen it buys a seat for the placement with the fewest, every
// twelve it raises the item-making rank of a placement that can still make more, every twenty
// it rebuilds the seating of one whose seats are all bought. A tap on a button the player cannot
// afford is refused by its command system, as a greyed-out button would be.
class PlacementAutoplay {
public:
    PlacementAutoplay(Contexts& contexts, engine::Engine& engine);
    ~PlacementAutoplay();

    // Called after each frame with the game time; returns the taps that reached a button.
    long Step(double gameSeconds);
    // Whether the tavern's screen is shown (a battle hides it).
    bool ScreenShown() const;

private:
    // One step of a tap script; false ends the script early.
    using Action = std::function<bool()>;

    void Plan(PlacementEntity* placement, const std::string& button);
    bool Select(PlacementEntity* placement);
    bool Press(const std::string& button);

    Contexts& contexts_;
    std::unique_ptr<ui::UiDriver> driver_;
    std::deque<Action> script_;
    int wait_ = 0;
    long taps_ = 0;
    double nextUpgrade_ = 4.0;
    double nextSeat_ = 15.0;
    double nextMakingRank_ = 12.0;
    double nextGuestsRank_ = 20.0;
};

}  // namespace tavern::app
