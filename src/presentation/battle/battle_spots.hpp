#pragma once

#include <string_view>
#include <vector>

class UnitEntity;

namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

namespace View::Systems {

// The spots a battle is shown on: `_pointsA` for the player's side, `_pointsB` for the enemy
// side, each indexed by a unit's CombatIndex.
struct BattleSpots {
    std::vector<engine::Transform*> _pointsA;
    std::vector<engine::Transform*> _pointsB;

    void Fields(engine::FieldVisitor& visit);

    // The spot at `index` of the enemy side or the player's; nullptr when the list has none
    // there.
    engine::Transform* At(bool enemySide, int index) const;
    // The spot of the unit's own side at its CombatIndex; nullptr without one.
    engine::Transform* Home(const UnitEntity& unit) const;
    static std::string_view SideName(bool enemySide) { return enemySide ? "_pointsB" : "_pointsA"; }
};

}  // namespace View::Systems
