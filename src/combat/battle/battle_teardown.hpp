#pragma once

class Contexts;
class GameEntity;
class UnitEntity;

namespace CoreCombat {

// Taking a battle down, shared by leaving a finished battle and by a load that finds one.
class BattleTeardown {
public:
    // Ends the battle on the local Game entity `game`: the opponent, its units and every
    // effect on a unit of either side go; the party's player leaves its step. The party's units
    // keep their health and deaths.
    static void TearDown(Contexts& contexts, GameEntity& game);

    // A load restores the party but no battle: ends the one the local Game entity still holds.
    static void EndOnLoad(Contexts& contexts);

    // Destroys every unit effect that acts on `unit`.
    static void DestroyEffectsOn(Contexts& contexts, UnitEntity& unit);

private:
    // Takes the battle off the Game entity and the party's player off step, and destroys the
    // opponent's player.
    static void Close(GameEntity& game);
};

}  // namespace CoreCombat
