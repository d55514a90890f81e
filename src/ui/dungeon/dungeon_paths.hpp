#pragma once

#include <glm/vec2.hpp>

class ILevelsProviderItem;

namespace UI {

// Reachability over a zone's links, (line, level) pairs: whether `to` lies on a path of links
// from `from` through the following lines. Each pair is expanded once, however many paths
// reach it, so the cost grows with the links rather than with the paths; a link naming no
// level of the next line leads nowhere.
class DungeonPaths {
public:
    DungeonPaths() = delete;

    static bool CheckPaths(const ILevelsProviderItem& zone, glm::ivec2 from, glm::ivec2 to);
};

}  // namespace UI
