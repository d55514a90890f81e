#pragma once

#include <cstdint>

namespace UI {

// How far a placement has come within its rank, now and after the upgrade on offer.
struct LevelFills {
    float Level = 0;
    float NextLevel = 0;
};

// (level mod L) / L and (next mod L) / L, the next one full once `nextLevel` reaches the end
// of the rank (L x rank); both in [0, 1]. Levels per rank below 1 make one endless rank, which
// has no progress to show: both 0.
LevelFills GetLevelFills(std::int32_t level, std::int32_t nextLevel, std::int32_t levelsPerRank,
                         std::int32_t rank);

}  // namespace UI
