#pragma once

#include <cstdint>

class UnitEntity;

namespace View {

// Draws from a unit's own generator (its Random component) and writes the advanced state back,
// so that a unit's looks follow from its seed and the order of the draws. The unit must have
// Random.
std::uint32_t NextUnitIndex(UnitEntity& unit, std::uint32_t count);
float NextUnitFraction(UnitEntity& unit);

}  // namespace View
