#pragma once

class CommandEntity;
class Contexts;
class PlayerEntity;
class UnitEntity;

namespace tavern::app {

// Plays the party's steps in a battle with the commands the battle screen sends, as a player
// would: heal an ally below half health, stun an enemy not yet stunned, poison or force a hit
// when that deals more than an attack, defend below a quarter of health, and otherwise attack
// the weakest living enemy.
class BattleAutoplay {
public:
    explicit BattleAutoplay(Contexts& contexts) : contexts_(contexts) {}

    // Issues the action of the party's acting unit when the party is on step; returns whether
    // it issued one.
    bool Step(PlayerEntity& player);

private:
    bool UseAbility(PlayerEntity& player, UnitEntity& unit, PlayerEntity& enemy);
    CommandEntity& NewCommand(PlayerEntity& player);

    Contexts& contexts_;
};

}  // namespace tavern::app
