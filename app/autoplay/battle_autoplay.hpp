#pragma once

class CommandEntity;
class Contexts;
class PlayerEntity;
class UnitEntity;

namespace tavern::app {

// Plays the party's steps in a battle with the commands the battle screen sends, as a player
// would: heal an ally below half health; below a quarter of its own health a unit defends;
// else it finishes off an enemy a forced hit kills and an attack would not, stuns the enemy
// that acts first when the stun lasts into that enemy's turn, poisons or forces a hit when that
// deals more than an attack, and otherwise attacks the weakest living enemy.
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
