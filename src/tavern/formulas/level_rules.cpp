/*
 * Converts between levels, ranks, caps and revenue with pure functions. They share Steps, which
 * folds zero and negative levels per rank into one case that is tested before any division.
 */
#include "tavern/formulas/level_rules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Core::Formulas {

namespace {

// Levels per rank below 1 all mean one endless rank.
std::int32_t Steps(std::int32_t levelsPerRank) {
    return std::max(levelsPerRank, 0);
}

}  // namespace

std::int32_t RankOfLevel(std::int32_t level, std::int32_t levelsPerRank) {
    // Levels count from 0 within a rank: with 10 levels per rank, level 9 is rank 1 and level 10
    // is rank 2.
    return Steps(levelsPerRank) == 0 ? 1 : level / levelsPerRank + 1;
}

std::int32_t LevelWithinRank(std::int32_t level, std::int32_t levelsPerRank) {
    return Steps(levelsPerRank) == 0 ? level : level % levelsPerRank;
}

std::int32_t LevelCap(std::int32_t levelsPerRank, std::int32_t rank) {
    // Multiplied in 64 bits, because 100000 x 100000 would overflow 32 bits before it could be
    // clamped.
    const std::int64_t cap = static_cast<std::int64_t>(Steps(levelsPerRank)) * rank;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        cap, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Core::Types::CurrencyNumber RevenueOfLevel(double unit, std::int32_t levelsPerRank,
                                           std::int32_t level, std::int32_t rank) {
    // Rank 1 gives 2 - 2 = 0, so the first rank adds no block. With unit 2, 10 levels per rank,
    // level 23 and rank 3, the block is 2 x 10 x 6 = 120 and the levels add 2 x 3 = 6, which makes
    // 126.
    const double ranks = unit * Steps(levelsPerRank) * (std::pow(2.0, rank) - 2.0);
    const double levels = unit * LevelWithinRank(level, levelsPerRank);
    return Core::Types::CurrencyNumber(ranks + levels);
}

}  // namespace Core::Formulas
