#pragma once

#include <cstdint>

#include "frame/currency_number.hpp"

// The level and rank arithmetic that the placement formulas, systems and panels share.
// A definition with 0 levels per rank (or, by mistake, fewer) has one endless rank: every
// level is rank 1, the level within the rank is the level itself, the level cap is 0 and no
// rank block is added, so nothing divides by zero.
namespace Core::Formulas {

// level / levelsPerRank + 1 (integer division).
std::int32_t RankOfLevel(std::int32_t level, std::int32_t levelsPerRank);

// level mod levelsPerRank, with the sign of the level.
std::int32_t LevelWithinRank(std::int32_t level, std::int32_t levelsPerRank);

// levelsPerRank x rank as an integer product, held to the 32-bit range.
std::int32_t LevelCap(std::int32_t levelsPerRank, std::int32_t rank);

// The revenue of a level before workers: unit x L x (2^rank - 2) + unit x (level mod L).
// Within a rank it rises by unit per level; each rank adds a doubling block.
Core::Types::CurrencyNumber RevenueOfLevel(double unit, std::int32_t levelsPerRank,
                                           std::int32_t level, std::int32_t rank);

}  // namespace Core::Formulas
