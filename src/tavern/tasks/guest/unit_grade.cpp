#include "tavern/tasks/guest/unit_grade.hpp"

#include "gen/unit.hpp"
#include "tavern/rarity_type.hpp"

namespace Core::Tasks {

std::int32_t UnitGrade(const UnitEntity& unit) {
    const std::int32_t rank = unit.hasRank() ? unit.rank()->Value : 1;
    const std::int32_t level = unit.hasLevel() ? unit.level()->Value : 1;
    const std::int32_t rarity =
        unit.hasRarity() && unit.rarity()->Value != nullptr ? unit.rarity()->Value->Level() : 1;
    return rank * level * rarity;
}

}  // namespace Core::Tasks
