/*
 * Builds the list of living units in two steps, filter then sort, on a vector of its own, so the
 * record's order stays as it was.
 */
#include "model/player/combat_units_members.hpp"

#include <algorithm>
#include <iterator>

#include "gen/player.hpp"
#include "gen/unit.hpp"

namespace CoreCombat::Components::Player {

std::vector<UnitEntity*> CombatUnitsMembers::AliveUnits() const {
    const auto& record = static_cast<const CombatUnitsComponent&>(*this);
    std::vector<UnitEntity*> alive;
    if (!record.Units) {
        return alive;
    }
    std::copy_if(record.Units->begin(), record.Units->end(), std::back_inserter(alive),
                 [](const UnitEntity* unit) { return !unit->isDied(); });
    // Units with indices 3, 1 and 2, the last flagged Died, come out as 1, 3.
    std::stable_sort(alive.begin(), alive.end(), [](UnitEntity* a, UnitEntity* b) {
        return a->combatIndex()->Value < b->combatIndex()->Value;
    });
    return alive;
}

}  // namespace CoreCombat::Components::Player
