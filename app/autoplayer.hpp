#pragma once

class CommandEntity;
class Contexts;
class PlayerEntity;

namespace tavern::app {

// Plays the way a person taps the panels: it issues the commands the panels issue, as Command
// entities of the local player. Every two game seconds it takes the revenue waiting at each
// placement; every five it raises the level of its lowest placement; every ten it builds on
// each open building site that has nothing on it. Commands the player cannot afford are
// refused by the command systems, as a tap on a greyed-out button would be.
class Autoplayer {
public:
    explicit Autoplayer(Contexts& contexts) : contexts_(contexts) {}

    // Called after each frame with the game time.
    void Step(double gameSeconds);

    long commandsIssued() const { return commands_; }

private:
    void TakeRevenue(PlayerEntity& player);
    void UpgradeLowest(PlayerEntity& player);
    void BuildOnFreeSites(PlayerEntity& player);
    CommandEntity& NewCommand(PlayerEntity& player);

    Contexts& contexts_;
    double nextRevenue_ = 2.0;
    double nextUpgrade_ = 5.0;
    double nextBuild_ = 10.0;
    long commands_ = 0;
};

}  // namespace tavern::app
