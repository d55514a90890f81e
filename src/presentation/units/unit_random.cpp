/*
 * Both draws advance the generator held in the unit's Random component, so their order affects
 * later results.
 */
#include "presentation/units/unit_random.hpp"

#include "gen/unit.hpp"

namespace View {

std::uint32_t NextUnitIndex(UnitEntity& unit, std::uint32_t count) {
    return unit.random()->Value.NextIndex(count);
}

float NextUnitFraction(UnitEntity& unit) {
    return unit.random()->Value.NextFraction();
}

}  // namespace View
