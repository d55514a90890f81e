#pragma once

#include <cstdint>

class UnitEntity;

namespace Core::Tasks {

// A unit's grade for its rewards and reviews: rank × level × its rarity's level, each 1 when
// the unit lacks it. Computed as a double, so no product of 32-bit values overflows.
double UnitGrade(const UnitEntity& unit);

}  // namespace Core::Tasks
