#pragma once

#include <cstdint>

#include "autoplay/battle_autoplay.hpp"

class CommandEntity;
class Contexts;
class ILevelsProvider;
class PlayerEntity;

namespace tavern::app {

// Plays the dungeon screen the way a person taps it, reading the level graph through the
// levels provider. With no run on it enters the zones in turn, every few game minutes, with its
// three highest-level cards. In a run it leaves a battle once it has ended, goes on along a
// link after a completed level (to a resurrection stop first when one of the party is dead),
// enters an unfinished level again (as after a load), and leaves the dungeon when every living
// member is below a quarter of its health. The party's steps in a battle are played at once.
class DungeonAutoplay {
public:
    DungeonAutoplay(Contexts& contexts, const ILevelsProvider* levels)
        : contexts_(contexts), levels_(levels), battle_(contexts) {}

    // Called after each frame with the game time; returns the commands it issued.
    long Step(double gameSeconds, PlayerEntity& player);

private:
    void PlayNextZone(PlayerEntity& player);
    void GoOn(PlayerEntity& player);
    bool PartyWeak(const PlayerEntity& player) const;
    bool PartyHasDead(const PlayerEntity& player) const;
    CommandEntity& NewCommand(PlayerEntity& player);

    static constexpr double kZoneInterval = 180.0;
    static constexpr double kRunInterval = 2.0;

    Contexts& contexts_;
    const ILevelsProvider* levels_;
    BattleAutoplay battle_;
    double nextZone_ = 30.0;
    double nextMove_ = 0.0;
    std::int32_t zoneIndex_ = 0;
    long issued_ = 0;
};

}  // namespace tavern::app
