#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ui_driver.hpp"

class Contexts;
class InventoryEntity;
class PlayerEntity;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {
class UiDriver;
}

namespace tavern::app {

// Plays the card, fusion, puzzle and shop screens by tapping them, as a person would, one
// screen at a time and only while nothing else covers the tavern: it opens the screen from the
// navigation bar, does one thing there and closes it again, so the tavern's own screens are free
// between its visits. In turn, every few game seconds: it levels its lowest card from the card
// panel and fits a free piece of equipment into each empty slot through the slot chooser; buys
// in the shop one product its wallet covers (what is sold once first) and taps through the
// reveal; merges a puzzle tile that has the pieces for its card and taps through the new card;
// fuses the copies of a card beyond what its next rank needs on the fusion slider. (The rank
// rewards are claimed on the rank tab, RankRewardAutoplay.)
class MetaAutoplay {
public:
    MetaAutoplay(Contexts& contexts, engine::Engine& engine);
    ~MetaAutoplay();

    // Called after each frame with the game time; true while it is playing a screen, when the
    // other parts of the autoplay wait.
    bool Step(double gameSeconds, PlayerEntity& player);

    long taps() const { return taps_; }

private:
    enum class Outcome { Next, Again, Stop };
    struct Action {
        std::function<Outcome()> run;
        // Frames to wait after it for the tap to arrive and the screen to follow.
        int settle = 3;
    };

    bool ScreenClear() const;
    bool Shown(const std::string& path) const;
    // A tap on the control at `path`; false (the visit ends) when it could not be given.
    bool Click(const std::string& path);
    // A tap at the centre of a list element (copies of a template share their paths).
    bool TapElement(const engine::GameObject* element);

    void PlanCards(PlayerEntity& player);
    void PlanShop(PlayerEntity& player);
    void PlanPuzzles(PlayerEntity& player);
    void PlanFusion(PlayerEntity& player);
    // Opens the screen of a navigation-bar tab; closes it from its Close at the end.
    void Open(const std::string& tab, const std::string& panel);
    void Close(const std::string& panel);
    // Taps through both reveals and closes the items popup they leave.
    void ClearPrizes();
    void FitFreePieces(PlayerEntity& player);

    Contexts& contexts_;
    engine::Engine& engine_;
    std::unique_ptr<ui::UiDriver> driver_;
    // The tavern's screen and what covers it, asked every frame until a visit can begin.
    ui::ObjectAtPath tavern_{"Canvas/Strategy/Tavern"};
    std::vector<ui::ObjectAtPath> clear_;
    std::deque<Action> script_;
    int wait_ = 0;
    int nextPlan_ = 0;
    double nextVisit_ = 6.0;
    long taps_ = 0;
};

}  // namespace tavern::app
