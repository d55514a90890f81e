/*
 * Turns a side and a CombatIndex into a spot from one of two lists.
 */
#include "presentation/battle/battle_spots.hpp"

#include "gen/unit.hpp"
#include "platform/engine/field_visitor.hpp"

namespace View::Systems {

void BattleSpots::Fields(engine::FieldVisitor& visit) {
    visit("_pointsA", _pointsA);
    visit("_pointsB", _pointsB);
}

engine::Transform* BattleSpots::At(bool enemySide, int index) const {
    const std::vector<engine::Transform*>& spots = enemySide ? _pointsB : _pointsA;
    // Three spots allow indices 0 to 2. An entry inside the range may itself be null, so callers
    // need one null check for both cases.
    if (index < 0 || static_cast<std::size_t>(index) >= spots.size()) {
        return nullptr;
    }
    return spots[static_cast<std::size_t>(index)];
}

engine::Transform* BattleSpots::Home(const UnitEntity& unit) const {
    return unit.hasCombatIndex() ? At(unit.isEnemy(), unit.combatIndex()->Value) : nullptr;
}

}  // namespace View::Systems
