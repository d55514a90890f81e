/*
 * Looks the group up in the player's ObjectivesProgress levels with find, so a read for an unknown
 * group adds no entry.
 */
#include "model/player/player_entity_members.hpp"

#include "gen/player.hpp"

std::int32_t PlayerEntityMembers::GetObjectiveGroupLevel(const ObjectiveGroup* group) const {
    const auto& self = static_cast<const PlayerEntity&>(*this);
    if (group == nullptr || !self.hasObjectivesProgress()) {
        return 1;
    }
    const auto& levels = self.objectivesProgress()->Levels;
    const auto it = levels.find(group);
    return it == levels.end() ? 1 : it->second;
}
