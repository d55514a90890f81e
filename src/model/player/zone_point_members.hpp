#pragma once

#include <cstdint>

namespace CoreCombat::Components::Player {

// Hand-written half of the ZonePoint record of a dungeon run.
class ZonePointMembers {
public:
    // Whether the run has reached the level at (lineIndex, levelIndex).
    bool HasVisited(std::int32_t lineIndex, std::int32_t levelIndex) const;
};

}  // namespace CoreCombat::Components::Player
