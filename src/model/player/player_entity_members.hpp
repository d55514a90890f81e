#pragma once

#include <cstdint>

class ObjectiveGroup;

// Hand-written half of PlayerEntity.
class PlayerEntityMembers {
public:
    // The level the player has reached in an objective group: 1 for no group, without
    // ObjectivesProgress or without an entry for the group.
    std::int32_t GetObjectiveGroupLevel(const ObjectiveGroup* group) const;
};
