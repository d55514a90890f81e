#include "tavern/tasks/guest/unit_grade.hpp"

#include "gen/unit.hpp"

namespace Core::Tasks {

std::int32_t UnitGrade(const UnitEntity& unit) {
    const std::int32_t rank = unit.hasRank() ? unit.rank()->Value : 1;
    const std::int32_t level = unit.hasLevel() ? unit.level()->Value : 1;
    // Rarity assets carry no level setting yet, so every rarity counts as level 1.
    const std::int32_t rarity = 1;
    return rank * level * rarity;
}

}  // namespace Core::Tasks
