#pragma once

#include <memory>
#include <optional>

#include "autoplay/dungeon_autoplay.hpp"
#include "autoplay/meta_autoplay.hpp"
#include "autoplay/objectives_autoplay.hpp"
#include "autoplay/placement_autoplay.hpp"
#include "autoplay/rank_reward_autoplay.hpp"
#include "autoplay/tavern_autoplay.hpp"
#include "autoplay/tutorial_autoplay.hpp"

class Contexts;

namespace engine {
class Engine;
}

namespace tavern::app {

// Plays the way a person taps: it reads the game's state to choose what to do and acts only
// through the front end's clicks on the canvas and taps on the world. The tavern's screens
// (TavernAutoplay): the offline and items popups, notices, revenue bubbles and building; the
// placement panel (PlacementAutoplay): levels, seats, item-making and guests ranks, workers
// and service workers; the rank tab (RankRewardAutoplay): the rewards of passed ranks; the
// card, fusion, puzzle and shop screens (MetaAutoplay); the objectives (ObjectivesAutoplay)
// and the dungeon (DungeonAutoplay). A button the player cannot afford is refused by its
// command system, as a greyed-out button would be. A battle hides the tavern's screens, so the
// tavern and the dungeon take turns: the tavern spends what it can before a run is entered and
// before a run goes on to its next level, and then waits while the dungeon taps.
class Autoplayer {
public:
    // `levels`: the dungeon's level graph; without it the dungeon is left alone. `engine`: the
    // running game whose screens it taps; without it only the objectives and dungeon parts
    // play, by their commands.
    explicit Autoplayer(Contexts& contexts, const ILevelsProvider* levels = nullptr,
                        engine::Engine* engine = nullptr)
        : contexts_(contexts), dungeon_(contexts, levels, engine), objectives_(contexts, engine) {
        if (engine != nullptr) {
            tavern_.emplace(contexts, *engine);
            placement_ = std::make_unique<PlacementAutoplay>(contexts, *engine);
            ranks_.emplace(contexts, *engine);
            meta_ = std::make_unique<MetaAutoplay>(contexts, *engine);
            tutorial_ = std::make_unique<TutorialAutoplay>(*engine);
        }
    }

    // Called after each frame with the game time.
    void Step(double gameSeconds);

private:
    // Whether the dungeon leaves the tavern its turn. `shown`: the tavern's screen showed this
    // step; `spent`: one of its parts' taps paid for something; `dungeonWants`: the dungeon
    // has a step to take outside a battle.
    void TavernTurn(double gameSeconds, bool shown, bool spent, bool dungeonWants);

    // Game seconds without a purchase after which the tavern is taken to have nothing it can
    // afford (longer than any of its parts' intervals), and the longest turn it gets.
    static constexpr double kTavernIdle = 20.0;
    static constexpr double kTavernTurn = 90.0;

    Contexts& contexts_;
    DungeonAutoplay dungeon_;
    ObjectivesAutoplay objectives_;
    std::optional<TavernAutoplay> tavern_;
    // The placement panel, tapped while the tavern's screen is shown.
    std::unique_ptr<PlacementAutoplay> placement_;
    std::optional<RankRewardAutoplay> ranks_;
    // The card, fusion, puzzle and shop screens, one visit at a time.
    std::unique_ptr<MetaAutoplay> meta_;
    // The tutorial's overlay, followed first; the rest waits while the main tutorial runs.
    std::unique_ptr<TutorialAutoplay> tutorial_;
    // Since when the tavern's screen has shown without a break (unset while it is hidden),
    // since when the dungeon has waited to go on, and when the tavern last paid for something.
    std::optional<double> shownSince_;
    std::optional<double> wantedSince_;
    double lastSpent_ = 0.0;
    bool tavernsTurn_ = false;
};

}  // namespace tavern::app
