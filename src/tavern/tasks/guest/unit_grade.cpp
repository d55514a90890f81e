/*
 * Multiplies three unit values, with 1 standing in for a missing one so that it leaves the product
 * unchanged: rank 3, level 10 and no rarity give 30.
 */
#include "tavern/tasks/guest/unit_grade.hpp"

#include "gen/unit.hpp"
#include "tavern/rarity_type.hpp"

namespace Core::Tasks {

double UnitGrade(const UnitEntity& unit) {
    const std::int32_t rank = unit.hasRank() ? unit.rank()->Value : 1;
    const std::int32_t level = unit.hasLevel() ? unit.level()->Value : 1;
    const std::int32_t rarity =
        unit.hasRarity() && unit.rarity()->Value != nullptr ? unit.rarity()->Value->Level() : 1;
    return static_cast<double>(rank) * static_cast<double>(level) * static_cast<double>(rarity);
}

}  // namespace Core::Tasks
