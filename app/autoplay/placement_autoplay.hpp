#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

class Contexts;
class InventoryEntity;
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
// it rebuilds the seating of one whose seats are all bought; every six it puts an idle character
// to work through a free worker slot (a placement's, else the service workers') and the card
// list of the unit chooser it opens. A tap on a button the player cannot afford is refused by its
// command system, as a greyed-out button would be.
class PlacementAutoplay {
public:
    PlacementAutoplay(Contexts& contexts, engine::Engine& engine);
    ~PlacementAutoplay();

    // Called after each frame with the game time; returns the taps that made a command.
    long Step(double gameSeconds);
    // Whether the tavern's screen is shown (a battle hides it).
    bool ScreenShown() const;

private:
    // One step of a tap script; false ends the script early.
    using Action = std::function<bool()>;

    // `counted`: the button makes a command (a slot's button only opens the unit chooser).
    void Plan(PlacementEntity* placement, const std::string& button, bool counted = true);
    void PlanAttach();
    bool Select(PlacementEntity* placement);
    bool Press(const std::string& button, bool counted);

    Contexts& contexts_;
    std::unique_ptr<ui::UiDriver> driver_;
    std::deque<Action> script_;
    int wait_ = 0;
    long taps_ = 0;
    double nextUpgrade_ = 4.0;
    double nextSeat_ = 15.0;
    double nextMakingRank_ = 12.0;
    double nextGuestsRank_ = 20.0;
    double nextAttach_ = 3.0;
};

// Whether the card's unit works: at a placement, or among the player's service workers (a card
// without a unit counts as working: there is nothing to attach).
bool IsWorking(const InventoryEntity& card, const PlayerEntity& player);

}  // namespace tavern::app
