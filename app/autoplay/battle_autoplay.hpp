#pragma once

#include <cstdint>

#include "autoplay/screen_taps.hpp"

class CommandEntity;
class Contexts;
class PlayerEntity;
class UnitEntity;

namespace engine {
class Engine;
}

namespace tavern::app {

// Plays the party's steps in a battle as a player would: heal an ally below half health; below
// a quarter of its own health a unit defends; else it finishes off an enemy a forced hit kills
// and an attack would not, stuns the enemy that acts first when the stun lasts into that
// enemy's turn, poisons or forces a hit when that deals more than an attack, and otherwise
// attacks the weakest living enemy. With the battle screen on the canvas it taps the action
// bar (the ability's item or the attack button, then the target's battle view in the next
// frame, or the defence button), the leave button with its notice and the end panel's
// continue button; without it, it issues the commands the screen would send.
class BattleAutoplay {
public:
    explicit BattleAutoplay(Contexts& contexts, engine::Engine* engine = nullptr)
        : contexts_(contexts), engine_(engine), screen_(engine, "Canvas/Battle/Screen") {}

    // Acts for the party's acting unit when the party is on step, or taps the target an
    // action chosen in the last frame waits for; returns whether it issued a command or a tap.
    bool Step(PlayerEntity& player);
    // Closes a battle that has ended: the end panel's continue once it shows; returns whether
    // it tapped or issued the command.
    bool Continue(PlayerEntity& player);
    // Leaves the dungeon from the battle: the leave button once the party's unit is to act (it
    // acts no more), then its notice's confirmation.
    bool Leave(PlayerEntity& player);

private:
    bool UseAbility(PlayerEntity& player, UnitEntity& unit, PlayerEntity& enemy);
    // The three actions of the bar, tapped when the screen shows, else sent as commands.
    void UseOn(PlayerEntity& player, std::int32_t ability, PlayerEntity& side,
               const UnitEntity& target);
    void Attack(PlayerEntity& player, const UnitEntity& target);
    void Defend(PlayerEntity& player);
    bool ScreenShown() const;
    // The action the battle screen's bar has chosen (-1 the attack).
    int ChosenOnBar() const;
    // A tap on the unit's battle view through the battle camera; false without one.
    bool TapView(const UnitEntity& unit) const;
    CommandEntity& NewCommand(PlayerEntity& player);

    Contexts& contexts_;
    engine::Engine* engine_;
    ScreenTaps screen_;
    // The unit an action chosen on the bar is to be tapped on, in the next step.
    const UnitEntity* pendingTarget_ = nullptr;
    int pendingAction_ = -1;
    // The leave button was chosen: no more actions until the battle is over.
    bool leaving_ = false;
};

}  // namespace tavern::app
