#pragma once

#include <span>

#include "tavern/basic_rarity_type.hpp"

namespace Meta {

// A roll against rarity thresholds indexed by grade: the highest grade i >= 1 whose threshold
// the roll is below, read in array order; Simple when there is none. Entry 0 is never read.
BasicRarityType RollRarity(std::span<const float> thresholds, float roll);

}  // namespace Meta
