#pragma once

class CommandEntity;
class Contexts;
class PlayerEntity;
class UnitEntity;

namespace CoreCombat {

// What every action of a battle asks before it is carried, and what it spends.
class BattleAction {
public:
    BattleAction() = delete;

    // The unit of `side` that may act now, or nullptr: the battle is on, `side` is one of its
    // two sides and on step, and its acting unit lives and has not yet acted in this step.
    // A later command of the same frame finds the step spent and is dropped, so a step takes
    // one action.
    static UnitEntity* ActingUnit(Contexts& contexts, PlayerEntity& side);

    // The action of `unit` takes the step of `side`: the unit is marked as having acted and
    // the side waits for the action's end.
    static void Spend(PlayerEntity& side, UnitEntity& unit);

    // Whether a battle is on and not yet ended, and `side` is one of its two sides.
    static bool InRunningBattle(Contexts& contexts, const PlayerEntity& side);

    // The unit at `index` of `side`'s units, or nullptr when there is none there.
    static UnitEntity* UnitAt(const PlayerEntity& side, int index);
};

}  // namespace CoreCombat
