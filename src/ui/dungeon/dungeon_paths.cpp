/*
 * Answers whether one level of a zone can be reached from another by a breadth-first walk over the
 * level links.
 */
#include "ui/dungeon/dungeon_paths.hpp"

#include <deque>
#include <unordered_set>
#include <vector>

#include "combat/levels/i_levels_provider.hpp"

namespace UI {

namespace {

// Puts x in the upper 32 bits and y in the lower, so different pairs give different keys before
// hashing: (2, 3) becomes 8589934595.
struct PairHash {
    std::size_t operator()(glm::ivec2 pair) const {
        return std::hash<long long>()((static_cast<long long>(pair.x) << 32) ^
                                      static_cast<unsigned>(pair.y));
    }
};

}  // namespace

bool DungeonPaths::CheckPaths(const ILevelsProviderItem& zone, glm::ivec2 from, glm::ivec2 to) {
    // Links lead to the following line, so a target on the same line or an earlier one, the start
    // included, is refused at once.
    if (from.x >= to.x) {
        return false;
    }
    const std::vector<const ILevelLineItem*> lines = zone.LevelLines();
    const int lineCount = static_cast<int>(lines.size());
    std::vector<std::vector<const ILevelItem*>> levels;
    levels.reserve(lines.size());
    for (const ILevelLineItem* line : lines) {
        levels.push_back(line->Levels());
    }
    const auto exists = [&](glm::ivec2 pair) {
        return pair.x >= 0 && pair.x < lineCount && pair.y >= 0 &&
               pair.y < static_cast<int>(levels[static_cast<std::size_t>(pair.x)].size());
    };
    std::deque<glm::ivec2> itemsToCheck{from};
    std::unordered_set<glm::ivec2, PairHash> seen{from};
    while (!itemsToCheck.empty()) {
        const glm::ivec2 current = itemsToCheck.front();
        itemsToCheck.pop_front();
        if (current == to) {
            return true;
        }
        // The last line has no following one, and the start pair has not been checked against the
        // zone until here.
        if (current.x >= lineCount - 1 || !exists(current)) {
            continue;
        }
        const ILevelItem* level =
            levels[static_cast<std::size_t>(current.x)][static_cast<std::size_t>(current.y)];
        for (const std::int32_t next : level->NextIndices()) {
            const glm::ivec2 pair{current.x + 1, next};
            // From (0, 1) with next indices 0 and 2, the pairs (1, 0) and (1, 2) are queued;
            // insert reports false for a pair met before.
            if (exists(pair) && seen.insert(pair).second) {
                itemsToCheck.push_back(pair);
            }
        }
    }
    return false;
}

}  // namespace UI
