#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "front_end/screen_input.hpp"

class Contexts;
class InventoryEntity;
class PlacementEntity;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace tavern::app {

// The placement panel's part of the autoplay, played by taps: it taps a placement in the world,
// waits for its panel, and taps the panel's button. Every four game seconds it upgrades its
// lowest placement, every fifteen it buys a seat for the placement with the fewest, every
// twelve it raises the item-making rank of a placement that can still make more, every twenty
// it rebuilds the seating of one whose seats are all bought (confirming the notice that asks),
// and every six it puts an idle character to work: into a free worker slot of a placement,
// else into a free service-worker slot, choosing the card in the unit chooser the slot opens.
// Of the actions due, the one that has waited longest goes first. A tap on a button the player
// cannot afford is refused by its command system, as a greyed-out button would be. A placement
// out of view is first brought into it by a drag.
class PlacementAutoplay {
public:
    PlacementAutoplay(Contexts& contexts, engine::Engine& engine);
    ~PlacementAutoplay();

    // Called after each frame with the game time; `mayStart`: no other part of the autoplay is
    // in the middle of its taps, so a new script may begin. Returns the taps that reached a
    // button.
    long Step(double gameSeconds, bool mayStart = true);
    // In the middle of a script of taps.
    bool Busy() const { return !script_.empty() || wait_ > 0; }
    // Whether the tavern's screen is shown (a battle hides it).
    bool ScreenShown() const;

private:
    // One step of a tap script; false ends the script early.
    using Action = std::function<bool()>;

    void Plan(PlacementEntity* placement, const std::string& button);
    // A plan that puts an idle character to work, when there is one and a free slot.
    void PlanWorker(PlayerEntity& player);
    bool Select(PlacementEntity* placement);
    bool Press(const std::string& button);
    // Closes the panel at the end of a script.
    bool CloseWhenDone();
    // Taps the card of an idle character in the open unit chooser.
    bool ChooseIdle();

    Contexts& contexts_;
    engine::Engine& engine_;
    ScreenInput input_;
    // The tavern's screen, asked every frame.
    ui::ObjectAtPath screen_;
    std::deque<Action> script_;
    int wait_ = 0;
    long taps_ = 0;
    double nextUpgrade_ = 4.0;
    double nextSeat_ = 15.0;
    double nextMakingRank_ = 12.0;
    double nextGuestsRank_ = 20.0;
    double nextWorker_ = 3.0;
    // The unit chooser being answered is a service-worker slot's; the next idle card goes to
    // one (a worker slot's chooser did not offer the last).
    bool choosingService_ = false;
    bool serviceFirst_ = false;
    // The chooser was looked at once without the card.
    bool chooserRetried_ = false;
};

// Whether the card's unit works: at a placement, or among the player's service workers (a card
// without a unit counts as working: there is nothing to attach).
bool IsWorking(const InventoryEntity& card, const PlayerEntity& player);

}  // namespace tavern::app
