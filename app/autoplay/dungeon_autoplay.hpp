#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/battle_autoplay.hpp"
#include "autoplay/screen_taps.hpp"

class CommandEntity;
class Contexts;
class ILevelsProvider;
class InventoryEntity;
class PlayerEntity;

namespace UI {
class UIDungeons;
}

namespace tavern::app {

// Plays the dungeon screen the way a person taps it, reading the level graph through the
// levels provider: with the dungeon tab on the canvas it taps the tab, a zone entry, the add
// button and the next card's tile in the unit chooser it opens, the start button, the map's
// nodes, the leave button with its notice and the rewards' continue button; without the tab
// it issues the same commands itself. With no run on it enters the zones in turn, every few game
// minutes, with its three highest-level cards; a battle that ended the run is closed first. In a
// run it leaves a battle once it has ended, goes on along a link after a completed level (to a
// resurrection stop first when one of the party is dead), enters an unfinished level again (as
// after a load), and leaves the dungeon when every living member is below a quarter of its
// health. The party's steps in a battle are played at once.
class DungeonAutoplay {
public:
    DungeonAutoplay(Contexts& contexts, const ILevelsProvider* levels,
                    engine::Engine* engine = nullptr)
        : contexts_(contexts), levels_(levels), screen_(engine), battle_(contexts, engine) {}

    // Called after each frame with the game time; returns the commands it issued.
    // `tavernsTurn`: the tavern's screens still have something to spend on, so no run is
    // entered and a run goes on to its next level only afterwards (with the map closed, which
    // covers them); a battle under way is played on all the same.
    long Step(double gameSeconds, PlayerEntity& player, bool tavernsTurn = false);
    // Whether it has a step to take outside a battle: a run to enter (or one being entered),
    // or a run to go on with.
    bool Wants(double gameSeconds, PlayerEntity& player) const;

private:
    std::vector<InventoryEntity*> PartyCards(PlayerEntity& player) const;
    // The card's tile in the open unit chooser over the party, or nullptr.
    const engine::GameObject* ChooserTile(InventoryEntity& card) const;
    // The taps of one step; true while the tab has more to do before the next interval.
    bool TapZone(PlayerEntity& player);
    bool TapRun(PlayerEntity& player);
    UI::UIDungeons* Panel() const;
    bool CloseIdleTab(PlayerEntity& player);
    double gameSecondsUntilZone() const { return nextZone_ - lastSeconds_; }
    // The link to follow from a completed level: to a resurrection stop when one of the party
    // is dead, else the first.
    std::int32_t ChooseLink(const PlayerEntity& player) const;
    void PlayNextZone(PlayerEntity& player);
    void GoOn(PlayerEntity& player);
    bool PartyWeak(const PlayerEntity& player) const;
    // The health the enemy side has left in the battle, 0 when it shows no units.
    double EnemyHealth(const PlayerEntity& player) const;
    // Whether the battle, at the pace the enemy's health has fallen so far, would go on for
    // longer than a player waits.
    bool Outlasting(const PlayerEntity& player) const;
    bool PartyHasDead(const PlayerEntity& player) const;
    CommandEntity& NewCommand(PlayerEntity& player);

    static constexpr double kZoneInterval = 180.0;
    static constexpr double kRunInterval = 2.0;
    static constexpr double kRestAfterRun = 30.0;
    // A battle still on after ten game minutes is taken as stuck, and left; so is one that,
    // judged after its first three minutes, would take longer than that.
    static constexpr double kBattlePatience = 600.0;
    static constexpr double kBattlePace = 180.0;

    Contexts& contexts_;
    const ILevelsProvider* levels_;
    ScreenTaps screen_;
    bool choosingZone_ = false;
    double lastSeconds_ = 0.0;
    double battleSince_ = -1.0;
    // The enemy's health when the battle was first seen with its units, -1 before.
    double enemyAtStart_ = -1.0;
    BattleAutoplay battle_;
    double nextZone_ = 30.0;
    double nextMove_ = 0.0;
    std::int32_t zoneIndex_ = 0;
    long issued_ = 0;
};

}  // namespace tavern::app
