#pragma once

#include <vector>

class UnitEntity;

namespace CoreCombat::Components::Player {

// Hand-written half of a side's CombatUnits record.
class CombatUnitsMembers {
public:
    // A new list of the units not flagged Died, by ascending combat index (stable for equal
    // indices); empty while the side has no units yet. Every listed unit must carry CombatIndex.
    std::vector<UnitEntity*> AliveUnits() const;
};

}  // namespace CoreCombat::Components::Player
