#pragma once

#include <optional>

#include <memory>

#include "autoplay/dungeon_autoplay.hpp"
#include "autoplay/meta_autoplay.hpp"
#include "autoplay/objectives_autoplay.hpp"
#include "autoplay/placement_autoplay.hpp"
#include "autoplay/tavern_autoplay.hpp"
#include "autoplay/tutorial_autoplay.hpp"

class CommandEntity;
class Contexts;
class InventoryEntity;
class PlayerEntity;

namespace engine {
class Engine;
}

namespace tavern::app {

// Plays the way a person taps the panels: it issues the commands the panels issue, as Command
// entities of the local player. Every two game seconds it takes the revenue waiting at each
// placement; every four it raises the level of its lowest placement; every six it puts its
// idle characters to work (a free worker slot of a placement first, else a free service-worker
// slot); every ten it builds on each open building site that has nothing on it; every fifteen
// it adds a seat to the placement with the fewest; every twelve it raises the item-making rank
// of each placement that can still make more per slot, and rebuilds the seating of each
// placement whose seats are all bought at the next guests rank; it takes the objectives'
// rewards and fuses for them (ObjectivesAutoplay). Given the running game, it taps the tavern's
// screens for the revenue and the building instead (TavernAutoplay), and plays the card,
// fusion, puzzle and shop screens (MetaAutoplay). Commands the player cannot
// afford are refused by the command systems, as a tap on a greyed-out button would be.
class Autoplayer {
public:
    // `levels`: the dungeon's level graph; without it the dungeon is left alone. `engine`: the
    // running game, whose screens it then taps: the tavern's to collect revenue and build
    // (TavernAutoplay), the dungeon, battle and objectives screens for their parts.
    explicit Autoplayer(Contexts& contexts, const ILevelsProvider* levels = nullptr,
                        engine::Engine* engine = nullptr)
        : contexts_(contexts), dungeon_(contexts, levels, engine), objectives_(contexts, engine) {
        if (engine != nullptr) {
            tavern_.emplace(contexts, *engine);
            placement_ = std::make_unique<PlacementAutoplay>(contexts, *engine);
            meta_ = std::make_unique<MetaAutoplay>(contexts, *engine);
            tutorial_ = std::make_unique<TutorialAutoplay>(*engine);
        }
    }

    // Called after each frame with the game time.
    void Step(double gameSeconds);

    long commandsIssued() const { return commands_; }

private:
    void StepPanelCommands(PlayerEntity& player, double gameSeconds);
    void TakeRevenue(PlayerEntity& player);
    void UpgradeLowest(PlayerEntity& player);
    void AttachIdleCharacters(PlayerEntity& player);
    void BuildOnFreeSites(PlayerEntity& player);
    void AddSeat(PlayerEntity& player);
    void RaiseItemMakingRanks(PlayerEntity& player);
    void RaiseGuestsRanks(PlayerEntity& player);
    CommandEntity& NewCommand(PlayerEntity& player);

    Contexts& contexts_;
    DungeonAutoplay dungeon_;
    double nextRevenue_ = 2.0;
    double nextUpgrade_ = 4.0;
    double nextAttach_ = 3.0;
    double nextBuild_ = 10.0;
    double nextSeat_ = 15.0;
    double nextMakingRank_ = 12.0;
    double nextGuestsRank_ = 20.0;
    long commands_ = 0;
    ObjectivesAutoplay objectives_;
    std::optional<TavernAutoplay> tavern_;
    // The placement panel, tapped while the tavern's screen is shown (StepPanelCommands else).
    std::unique_ptr<PlacementAutoplay> placement_;
    // The card, fusion, puzzle and shop screens, one visit at a time; the rest waits meanwhile.
    std::unique_ptr<MetaAutoplay> meta_;
    // The tutorial's overlay, followed first; the rest waits while the main tutorial runs.
    std::unique_ptr<TutorialAutoplay> tutorial_;
};

}  // namespace tavern::app
