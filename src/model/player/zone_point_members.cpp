/*
 * Looks a level up in the run's visited cells, with the line index as x and the level index as y,
 * so (2, 5) and (5, 2) differ.
 */
#include "model/player/zone_point_members.hpp"

#include "gen/components/core_combat/components/player/zone_point_component.hpp"

namespace CoreCombat::Components::Player {

bool ZonePointMembers::HasVisited(std::int32_t lineIndex, std::int32_t levelIndex) const {
    return static_cast<const ZonePointComponent&>(*this).Visited.contains(
        glm::ivec2(lineIndex, levelIndex));
}

}  // namespace CoreCombat::Components::Player
