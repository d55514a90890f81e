/*
 * Turns levels into bar fills by their remainder within a rank.
 */
#include "ui/placement/level_fills.hpp"

#include <algorithm>

namespace UI {

namespace {

float Share(std::int32_t level, std::int32_t levelsPerRank) {
    const float share =
        static_cast<float>(level % levelsPerRank) / static_cast<float>(levelsPerRank);
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace

LevelFills GetLevelFills(std::int32_t level, std::int32_t nextLevel, std::int32_t levelsPerRank,
                         std::int32_t rank) {
    if (levelsPerRank < 1) {
        return {};
    }
    LevelFills fills;
    fills.Level = Share(level, levelsPerRank);
    // Widened before multiplying, so a large product can't overflow 32 bits.
    const std::int64_t rankEnd = static_cast<std::int64_t>(levelsPerRank) * rank;
    // With 10 levels per rank at rank 2, next level 20 fills; its remainder would show empty.
    fills.NextLevel = nextLevel >= rankEnd ? 1.0f : Share(nextLevel, levelsPerRank);
    return fills;
}

}  // namespace UI
